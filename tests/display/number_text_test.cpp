/*
 * Tests how numbers become text and text becomes numbers. The general form keeps the shortest
 * digits at a given precision, and the exponent form always shows a fixed count of mantissa
 * digits. Parsing is checked for the accepted grammar and for what is refused, and decimal
 * rounding is checked on its own. Extended values built by ExtendedFromLongDouble reach beyond the
 * double range. A random sweep compares the general form with reference digits that this file
 * rounds by hand from a long snprintf printout.
 */
#include "display/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace oskel {
namespace {

// Exponent form is used when the digits would need more than the precision or the value is below
// 0.0001. At precision 2, 99 stays plain but 100 becomes 1E2, and 0.000125 still shows plainly as
// 0.00013. Trailing zeros are always dropped.
TEST(GeneralNumberText, FixedAndExponentForms) {
    const struct {
        long double Value;
        int Precision;
        const char* Text;
    } cases[] = {
        {1234.5, 15, "1234.5"},
        {0.0001, 15, "0.0001"},
        {0.00001, 15, "1E-5"},
        {1E15, 15, "1E15"},
        {123456789012345678.0L, 15, "1.23456789012346E17"},
        {-2.5E-7, 15, "-2.5E-7"},
        {0.05, 15, "0.05"},
        {0, 15, "0"},
        {-0.0, 15, "0"},
        {100, 15, "100"},
        {123456789012345.0L, 15, "123456789012345"},
        {999999999999999.5L, 15, "1E15"},  // the rounding carries into a new digit
        {0.1, 15, "0.1"},
        {1.0 / 3, 15, "0.333333333333333"},
        {2.0 / 3, 15, "0.666666666666667"},
        {1.7976931348623157E308, 15, "1.79769313486232E308"},
        {4.9406564584124654E-324, 15, "4.94065645841247E-324"},
        {1E-20, 15, "1E-20"},
        {1.0E4000L, 15, "1E4000"},
        {12345678901.0, 10, "1.23456789E10"},
        {9999999999.4, 10, "9999999999"},
        {0.125, 2, "0.13"},  // an exact tie rounds up
        {-12.5, 2, "-13"},
        {1.125, 3, "1.13"},
        {0.000125, 2, "0.00013"},
        {1.25, 1, "1.3"},                        // the precision is at least two
        {1.0L / 3, 40, "0.333333333333333333"},  // and at most eighteen
        // Whole numbers, at the edge of their precision and beyond it.
        {-999999999999999.0L, 15, "-999999999999999"},
        {1000000000000000.0L, 15, "1E15"},
        {1234567890.0, 10, "1234567890"},
        {12345678901.0, 10, "1.23456789E10"},
        {99.0, 2, "99"},
        {100.0, 2, "1E2"},
        {-150.0, 2, "-1.5E2"},
        {999999999999999999.0L, 18, "999999999999999999"},
        {1E18L, 18, "1E18"},
        {123456789012345678.0L, 40, "123456789012345678"},
    };
    // Every case goes through the extended type, so values that no double holds, such as 1E4000,
    // are tested the same way.
    for (const auto& c : cases) {
        EXPECT_EQ(GeneralNumberText(ExtendedFromLongDouble(c.Value), c.Precision, '.'), c.Text)
            << static_cast<double>(c.Value);
    }
    // The separator replaces only the radix mark; exponent form keeps its E.
    EXPECT_EQ(GeneralNumberText(-1234.5, 15, ','), "-1234,5");
    EXPECT_EQ(GeneralNumberText(2.5E-7, 15, ','), "2,5E-7");
}

// Infinities and NaN give fixed words in both forms instead of digits.
TEST(GeneralNumberText, NonFiniteValues) {
    EXPECT_EQ(GeneralNumberText(std::numeric_limits<double>::infinity(), 15, '.'), "INF");
    EXPECT_EQ(GeneralNumberText(-std::numeric_limits<double>::infinity(), 15, '.'), "-INF");
    EXPECT_EQ(GeneralNumberText(std::numeric_limits<double>::quiet_NaN(), 15, '.'), "NAN");
    EXPECT_EQ(ExponentNumberText(std::numeric_limits<double>::infinity(), 10, '.'), "INF");
}

TEST(ExponentNumberText, TenDigitsAndTheExponentWithoutLeadingZeros) {
    EXPECT_EQ(ExponentNumberText(123.456, 10, '.'), "1.234560000E+2");
    EXPECT_EQ(ExponentNumberText(1.5E-7, 10, '.'), "1.500000000E-7");
    EXPECT_EQ(ExponentNumberText(0, 10, '.'), "0.000000000E+0");
    EXPECT_EQ(ExponentNumberText(-2, 10, ','), "-2,000000000E+0");
    EXPECT_EQ(ExponentNumberText(9.9999999996, 10, '.'), "1.000000000E+1");
    EXPECT_EQ(ExponentNumberText(1.23456789E-100, 10, '.'), "1.234567890E-100");
}

// The digits of the exact binary value, rounded half up by hand from a long printout.
std::string ReferenceDigits(long double value, int precision) {
    char text[80];
    // The printout is one digit, the radix, sixty digits, an e, and then the signed exponent
    // starting at offset 63.
    std::snprintf(text, sizeof text, "%.60Le", value);
    // Skips text[1], the radix, so digits holds the leading digit and the sixty after it.
    std::string digits = std::string(1, text[0]) + std::string(text + 2, 60);
    int exponent = std::atoi(text + 63);
    std::string kept = digits.substr(0, precision);
    // Half up on the first dropped digit, so a 5 followed by zeros rounds up as a tie.
    if (digits[precision] >= '5') {
        int i = precision - 1;
        for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
        // Nines carried all the way, as in 9.99 kept to two digits, become 1 followed by zeros
        // with the exponent one higher. pop_back keeps the length at the precision.
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[i];
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    return kept + "E" + std::to_string(exponent);
}

// The digits and exponent of a general number text, in the reference's form.
std::string DigitsOf(const std::string& text) {
    std::string digits;
    int exponent = 0;
    const auto e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    const auto point = mantissa.find('.');
    // integerDigits counts the digits before the radix, and each leading zero skipped lowers it.
    // For 0.00013 it starts at 1 and ends at -3, which gives exponent -4 and digits 13.
    int integerDigits = static_cast<int>(point == std::string::npos ? mantissa.size() : point);
    for (char c : mantissa) {
        if (c == '.') continue;
        if (digits.empty() && c == '0') {
            --integerDigits;
            continue;
        }
        digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // The exponent is that of the first significant digit: 1.23456789E10 has one integer digit, so
    // 0 plus 10.
    exponent = integerDigits - 1 + (e == std::string::npos ? 0 : std::stoi(text.substr(e + 1)));
    return digits + "E" + std::to_string(exponent);
}

// Draws 20000 values spread evenly in decimal logarithm from about 1E-320 to 1E308, with a fixed
// seed so a failure repeats.
TEST(GeneralNumberText, RoundsTheExactValueHalfUpAcrossTheWholeRange) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> logarithm(-320, 308);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::pow(10.0, logarithm(random));
        // pow can reach zero or infinity near the ends of the range, and those values are skipped.
        if (value == 0 || std::isinf(value)) continue;
        // The extended value uses all 64 bits of its significand. The reference reads it back
        // from its parts: a binary128 long double holds it exactly.
        const Extended extended = ExtendedFromLongDouble(value * (1 + 0x1p-60L));
        // The reference value is rebuilt from the stored parts rather than from the product, so it
        // sees what the extended type actually holds.
        const ExtendedParts parts = PartsOf(extended);
        const long double exact = std::ldexp(static_cast<long double>(parts.Significand), parts.Exponent);
        for (int precision : {2, 10, 15, 18}) {
            // ASSERT stops at the first mismatch instead of reporting thousands.
            ASSERT_EQ(DigitsOf(GeneralNumberText(value, precision, '.')), ReferenceDigits(value, precision))
                << value << " at " << precision;
            ASSERT_EQ(DigitsOf(GeneralNumberText(extended, precision, '.')),
                      ReferenceDigits(exact, precision))
                << value << " (extended) at " << precision;
        }
    }
    // The ends of the extended range, far beyond any double (exact in any long double).
    for (const long double extreme :
         {0x1.fffffffffffffffep16383L, 0x1p-16382L, 0x1p-16445L, 0x1.8p-16400L, 0x1.fp16000L}) {
        for (int precision : {2, 15, 18}) {
            // The same reference check, on values at the far ends of the extended range.
            EXPECT_EQ(DigitsOf(GeneralNumberText(ExtendedFromLongDouble(extreme), precision, '.')),
                      ReferenceDigits(extreme, precision))
                << precision;
        }
    }
}

// Accepts leading and trailing blanks, an explicit plus, a bare radix read as zero, a lowercase e,
// and underflow to zero. Long digit strings are rounded once to the nearest double.
TEST(ReadNumber, AcceptsTheNumberGrammar) {
    const struct {
        const char* Text;
        double Value;
    } cases[] = {
        {"12.", 12},
        {".", 0},
        {"-.", 0},
        {"  -1.5E3 ", -1500},
        {"+7", 7},
        {"1e-5", 1E-5},
        {"0.05", 0.05},
        {".5", 0.5},
        {"2.675", 2.675},
        {"1E308", 1E308},
        {"1E-400", 0},
        {"00012", 12},
        {"123456789012345678901234", 123456789012345678901234.0},
        {"0.1000000000000000055511151231257827", 0.1},
        {"9007199254740993", 9007199254740992.0},  // a tie between two doubles goes to even
    };
    for (const auto& c : cases) {
        const auto value = ReadNumber(c.Text, '.');
        ASSERT_TRUE(value.has_value()) << c.Text;
        EXPECT_EQ(*value, c.Value) << c.Text;
    }
    // A negative zero keeps its sign bit.
    EXPECT_TRUE(std::signbit(*ReadNumber("-0", '.')));
    EXPECT_EQ(*ReadNumber("1,5", ','), 1.5);
}

TEST(ReadNumber, RefusesEverythingElse) {
    // Refused: empty text, a lone sign, an exponent without digits, two radixes, inner blanks, the
    // wrong separator, INF and NAN, a doubled sign, a fractional exponent, overflow as in 1E400,
    // and hex.
    for (const char* text : {"", "-", "+", " ", "E5", "1E", "1E+", "1..2", "1.2.", "abc", "1 2", "1,5", "INF",
                             "NAN", "--1", "1E5.5", "1E400", "0x10"}) {
        EXPECT_FALSE(ReadNumber(text, '.').has_value()) << '"' << text << '"';
    }
    // The separator is strict: when a comma is expected, a period is refused.
    EXPECT_FALSE(ReadNumber("1.5", ',').has_value());
}

// The same grammar read into the extended type. A value just past the largest double is accepted
// here while ReadNumber refuses it, and an exponent of 99999 is still refused.
TEST(ReadWideNumber, ReadsBeyondTheLargestDouble) {
    EXPECT_EQ(*ReadWideNumber("-1.79769313486232E308", '.'), ExtendedFromLongDouble(-1.79769313486232E308L));
    EXPECT_EQ(*ReadWideNumber("2,5", ','), 2.5);
    EXPECT_EQ(*ReadWideNumber("1E-400", '.'), 0);
    EXPECT_FALSE(ReadNumber("1.79769313486232E308", '.').has_value());
    for (const char* text : {"", "-", "1E99999", "abc"})
        EXPECT_FALSE(ReadWideNumber(text, '.').has_value()) << text;
}

// One half is added at the given decimals and the result truncated, with the sum in extended
// precision. 9.996 at 2 carries across the radix to 10.0, and 1234567890.123 at 4 keeps its
// decimals.
TEST(RoundDecimals, TruncatesAfterAddingOneHalfInExtendedPrecision) {
    EXPECT_EQ(RoundDecimals(2.675, 2), 2.67);  // the stored double lies below the tie
    EXPECT_EQ(RoundDecimals(1.2345, 2), 1.23);
    EXPECT_EQ(RoundDecimals(9.996, 2), 10.0);
    EXPECT_EQ(RoundDecimals(0.5, 0), 1.0);
    EXPECT_EQ(RoundDecimals(2.5, -3), 3.0);   // no decimals below one
    EXPECT_EQ(RoundDecimals(-2.5, 0), -2.0);  // toward zero after adding one half
    EXPECT_EQ(RoundDecimals(1234567890.123, 4), 1234567890.123);
    EXPECT_EQ(RoundDecimals(3.14159265358979, 9), 3.141592654);
}

}  // namespace
}  // namespace oskel
