/*
 * Checks how TRDisplay turns an input text into display text. One table of rows runs under four
 * pairings of radix mark and system separator. Each row gives a format, an editing flag, a radix
 * length, an input and the expected text. The input is rewritten for the separator, and the
 * expected text for the mark, by swapping '.' and ','. Further tests check that each setter
 * re-formats and raises OnChange, that Assign formats once, that other widths keep the whole
 * exponent, and that radix lengths are clamped.
 */
#include "display/trdisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oskel {
namespace {

struct FormatCase {
    TFormats Format;
    // When true the input is shown as keyed and only grouped, as the row ' 01.234' shows, whatever
    // the format.
    bool Editing;
    // In Fix rows this is the count of digits after the radix. In Sci and Eng rows it is the count
    // of digits after the first digit, so Eng 12345 with 2 shows ' 12,3'.
    int RadixLength;
    const char* Input;     // written with "." as the decimal separator
    const char* Expected;  // written for the radix mark ","
};

constexpr TFormats Fix = TFormats::rfFIX;
constexpr TFormats Sci = TFormats::rfSCI;
constexpr TFormats Eng = TFormats::rfENG;

// Each expected text starts with a sign column, a space or '-'. A Fix value too small or too large
// for the width falls back to a mantissa and exponent: 0.00009 at four places shows ' 9,0000
// -05'.
const FormatCase Cases[] = {
    {Fix, false, 4, "1234.5678", " 1.234,5678"},
    {Fix, false, 2, "-0.5", "-0,50"},
    {Fix, false, 0, "123", " 123,"},
    {Fix, false, 4, "1234567890.123", " 1.234.567.890,1230"},
    {Fix, false, 4, "0.0001", " 0,0001"},
    {Fix, false, 4, "0.00009", " 9,0000  -05"},
    {Fix, false, 4, "12345678901", " 1,2346   10"},
    {Fix, false, 2, "0.001", " 0,00"},
    {Fix, false, 2, "2.675", " 2,67"},
    {Fix, false, 5, "1.00001", " 1,00001"},
    {Fix, false, 9, "12345678901", " 1,234567 10"},
    {Sci, false, 4, "123456", " 1,2346   05"},
    {Sci, false, 2, "-0.000123456", "-1,23    -04"},
    {Sci, false, 4, "999996", " 1,0000   06"},
    {Sci, false, 4, "0", " 0,0000   00"},
    {Sci, false, 6, "1.5E-7", " 1,500000-07"},
    {Eng, false, 2, "12345", " 12,3     03"},
    {Eng, false, 2, "0.0012345", " 1,23    -03"},
    {Eng, false, 6, "123456789", " 123,4568 06"},
    {Eng, false, 0, "12345", " 10,      03"},
    {Eng, false, 2, "150", " 150,     00"},
    {Eng, false, 1, "10", " 10,      00"},
    {Eng, false, 1, "12", " 12,0     00"},
    {Eng, false, 2, "999.6", " 1000,    00"},
    {Eng, false, 4, "-45678.9", "-45,679   03"},
    {Fix, true, 4, "1234567", " 1.234.567"},
    {Fix, true, 4, "-1234.5", "-1.234,5"},
    {Fix, true, 4, "12.", " 12,"},
    {Fix, false, 4, "abc", "abc"},
    {Sci, false, 4, "INF", "INF"},
    // Three-digit exponents show whole; the mantissa gives up positions.
    {Sci, false, 4, "1.5E120", " 1,5000  120"},
    {Sci, false, 6, "-1.23456789E-100", "-1,23456-100"},
    {Eng, false, 2, "1.5E120", " 1,50    120"},
    {Eng, false, 6, "-4.5E-200", "-45,0000-201"},
    {Fix, false, 4, "4.9406564584124654E-324", " 4,9407 -324"},
    {Sci, false, 9, "9.99999999996E99", " 1,00000 100"},
    // The 15-digit text of the largest double lies beyond it, yet still shows as a number.
    {Fix, false, 4, "1.79769313486232E308", " 1,7977  308"},
    {Eng, false, 2, "-1.79769313486232E308", "-180,    306"},
    // Rounding that carries into the next power of ten.
    {Fix, false, 2, "9.996", " 10,00"},
    {Fix, false, 0, "9999999999.4", " 9.999.999.999,"},
    {Fix, false, 0, "9999999999.6", " 1,       10"},
    {Eng, false, 3, "999.96", " 1000,    00"},
    // Editing keeps every keyed character; leading zeros are grouped with the digits.
    {Fix, true, 4, "01234", " 01.234"},
    {Fix, true, 4, "0.000", " 0,000"},
    {Fix, true, 4, "-0.", "-0,"},
    {Fix, true, 4, ".", " ,"},
    {Fix, true, 4, "1234567890.", " 1.234.567.890,"},
};

// Exchanges every from with to and every to with from in one pass, so ' 1.234,5678' becomes '
// 1,234.5678' with no placeholder character. When from equals to, the text comes back unchanged.
std::string Swapped(std::string text, char from, char to) {
    for (char& c : text) {
        if (c == from)
            c = to;
        else if (c == to)
            c = from;
    }
    return text;
}

// One suite parameter: the radix mark the display uses, and the decimal separator handed to the
// TRDisplay constructor.
struct Setup {
    TRadixMarks Mark;
    char SystemSeparator;
};

class FormatTable : public ::testing::TestWithParam<Setup> {};

TEST_P(FormatTable, EveryRowShowsItsText) {
    const auto [mark, separator] = GetParam();
    for (const auto& row : Cases) {
        // A fresh formatter for each row, so no row's settings carry into the next.
        TRDisplay formatter(separator);
        // The input's decimal point becomes the system separator, so '1234.5678' is assigned as
        // '1234,5678' when the separator is ','.
        formatter.Assign({.RadixLength = row.RadixLength,
                          .RadixMark = mark,
                          .Format = row.Format,
                          .Editing = row.Editing,
                          .Input = Swapped(row.Input, '.', separator)});
        // Rows are written for the comma mark. Under rmDot the group and radix marks trade places.
        const std::string expected =
            mark == TRadixMarks::rmComma ? std::string(row.Expected) : Swapped(row.Expected, '.', ',');
        // A text that is no number comes back as it went in.
        const bool number = std::string(row.Input) != "abc" && std::string(row.Input) != "INF";
        // A non-number is compared with the input as it was assigned, separator included.
        EXPECT_EQ(formatter.OutputString(), number ? expected : Swapped(row.Input, '.', separator))
            << row.Input;
    }
}

// The whole table runs four times: each radix mark with each system separator.
INSTANTIATE_TEST_SUITE_P(RadixMarksAndSeparators, FormatTable,
                         ::testing::Values(Setup{TRadixMarks::rmComma, '.'}, Setup{TRadixMarks::rmDot, '.'},
                                           Setup{TRadixMarks::rmComma, ','}, Setup{TRadixMarks::rmDot, ','}));

TEST(TRDisplay, EverySetterFormatsAndRaisesOnChange) {
    TRDisplay formatter;
    std::vector<std::string> shown;
    formatter.OnChange = [&](const TRDisplay& sender) { shown.push_back(sender.OutputString()); };
    formatter.SetInput("2");
    formatter.SetRadixLength(2);
    formatter.SetFormat(TFormats::rfSCI);
    formatter.SetRadixMark(TRadixMarks::rmDot);
    formatter.SetRadixMark(TRadixMarks::rmDot);  // the same value formats again
    formatter.SetEditing(true);
    formatter.SetFormat(TFormats::rfTXT);  // editing wins over the format
    formatter.SetEditing(false);
    // The first entry, ' 2,0000', is the starting format: Fix, four places, comma mark. Setting
    // the same mark twice still reports a change. Editing shows ' 2' whatever the format, and only
    // after editing ends does rfTXT show '2' with no sign column.
    EXPECT_EQ(shown, (std::vector<std::string>{" 2,0000", " 2,00", " 2,00     00", " 2.00     00",
                                               " 2.00     00", " 2", " 2", "2"}));
}

TEST(TRDisplay, AssignSetsAllFiveAndFormatsOnce) {
    TRDisplay formatter;
    int changes = 0;
    formatter.OnChange = [&](const TRDisplay&) { ++changes; };
    formatter.Assign({.RadixLength = 3,
                      .RadixMark = TRadixMarks::rmDot,
                      .Format = TFormats::rfENG,
                      .Editing = false,
                      .Input = "-1500"});
    // All five fields are set with a single OnChange.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(formatter.RadixLength(), 3);
    EXPECT_EQ(formatter.RadixMark(), TRadixMarks::rmDot);
    EXPECT_EQ(formatter.Format(), TFormats::rfENG);
    EXPECT_FALSE(formatter.Editing());
    EXPECT_EQ(formatter.Input(), "-1500");
    // In engineering form -1500 is 1.500 times ten to the third. Under rmDot '.' is the radix.
    EXPECT_EQ(formatter.OutputString(), "-1.500    03");
}

TEST(TRDisplay, WidthsOtherThanTheDisplayStillHoldTheWholeExponent) {
    TRDisplay formatter;
    formatter.SetNumberOfDigits(8);
    formatter.SetExponentSize(3);
    formatter.SetFormat(TFormats::rfSCI);
    formatter.SetInput("123456");
    // The exponent keeps its full three columns, zero-padded to 005, and the mantissa is shortened
    // to 1,23 to fit.
    EXPECT_EQ(formatter.OutputString(), " 1,23 005");
    formatter.SetNumberOfDigits(2);  // no room for the mantissa: its first digit stays
    EXPECT_EQ(formatter.OutputString(), " 1 005");
}

TEST(TRDisplay, RadixLengthsOutsideZeroToNineAreClamped) {
    TRDisplay formatter;
    formatter.SetInput("3.14159265358979");
    // -3 clamps to 0, leaving the integer part and the radix mark.
    formatter.SetRadixLength(-3);
    EXPECT_EQ(formatter.OutputString(), " 3,");
    // 500 clamps to 9, so pi is rounded to nine places, 3,141592654.
    formatter.SetRadixLength(500);
    EXPECT_EQ(formatter.OutputString(), " 3,141592654");
}

}  // namespace
}  // namespace oskel
