// The exact conversions between doubles (and the extended format) and decimal digits. The C
// library's printf and strtod, exact on every target we build for, are the reference.
#include "display/decimal_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "display/big_natural.h"

namespace oskel {
namespace {

// "-1.2345e+06" as printf writes it, or "-0.12345" x 10^7, as a decimal number.
DecimalNumber FromScientific(const std::string& text) {
    // The sign comes from a leading '-', and every digit before 'e' is kept, so the point and sign
    // drop out; printf's d.ddd x 10^e equals 0.dddd x 10^(e+1), hence the +1. Example:
    // "-1.2345e+06" gives Negative, "12345", Point 7.
    DecimalNumber number{text.front() == '-', "", 0};
    const auto e = text.find('e');
    for (const char c : text.substr(0, e))
        if (c >= '0' && c <= '9') number.Digits += c;
    number.Point = std::atoi(text.c_str() + e + 1) + 1;
    return number;
}

// "%.*e" with digits - 1 fraction digits writes exactly `digits` significant digits, rounded by
// the C library; Printed(2.5, 3) is "2.50e+00". Sixty-four characters hold the 40 digits the tests
// ask for, plus sign and exponent.
std::string Printed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    return text;
}

// The text strtod reads: "0.<digits>e<point>".
std::string Text(const DecimalNumber& number) {
    // For example, {false, "25", 1} becomes "0.25e1", which strtod reads as 2.5.
    return (number.Negative ? "-0." : "0.") + number.Digits + "e" + std::to_string(number.Point);
}

void ExpectSame(const DecimalNumber& actual, const DecimalNumber& expected, const std::string& what) {
    EXPECT_EQ(actual.Negative, expected.Negative) << what;
    EXPECT_EQ(actual.Digits, expected.Digits) << what;
    EXPECT_EQ(actual.Point, expected.Point) << what;
}

// Doubles of every magnitude, subnormals and powers of two among them; no bytes are read.
double RandomDouble(std::mt19937_64& random) {
    // The exponent runs from -1126 to 973 and the significand has up to 53 bits, so some values
    // underflow to zero or overflow to infinity; the caller skips those. One significand in eight
    // is 1.0, which gives exact powers of two.
    const int exponent = static_cast<int>(random() % 2100) - 1126;
    const double significand = random() % 8 == 0 ? 1.0 : static_cast<double>(random() >> 11);
    const double value = std::ldexp(significand, exponent);
    return random() % 2 == 0 ? value : -value;
}

TEST(DecimalConversion, RandomDoublesAgreeWithTheCLibrary) {
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 5000; ++i) {
        const double value = RandomDouble(random);
        if (!std::isfinite(value) || value == 0) continue;
        const std::string what = Printed(value, 17);

        // The shortest digits must read back to the same double through both strtod and
        // NearestDouble.
        const DecimalNumber shortest = ShortestDecimal(value);
        EXPECT_EQ(std::strtod(Text(shortest).c_str(), nullptr), value) << what;
        EXPECT_EQ(NearestDouble(shortest), value) << what;
        // printf's nearest digits of the first length that reads back; only beside a power
        // of two may a shorter one lie further up.
        int length = 1;
        while (std::strtod(Printed(value, length).c_str(), nullptr) != value) ++length;
        // The trailing zeros of printf's text are stripped first, so only the significant digits
        // are compared with the shortest form.
        if (static_cast<int>(shortest.Digits.size()) == length) {
            DecimalNumber printed = FromScientific(Printed(value, length));
            printed.Digits.erase(printed.Digits.find_last_not_of('0') + 1);
            ExpectSame(shortest, printed, what);
        } else {
            // Beside a power of two, printf's nearest digits may need more places, so only
            // "strictly shorter" is checked there.
            EXPECT_LT(static_cast<int>(shortest.Digits.size()), length) << what;
        }

        // FromScientific keeps every digit printf writes, trailing zeros included, so
        // RoundedDecimal must give exactly `count` digits; counts of 25 and 40 go past a double's
        // 17 significant digits.
        for (const int count : {1, 2, 10, 15, 17, 25, 40})
            ExpectSame(RoundedDecimal(value, count, DecimalRounding::HalfEven),
                       FromScientific(Printed(value, count)), what + " to " + std::to_string(count));
        // The exact expansion must convert back without loss.
        EXPECT_EQ(NearestDouble(ExactDecimal(value)), value) << what;

        // Decimal texts of up to 40 digits, between the underflow and the overflow.
        DecimalNumber decimal{value < 0, "", static_cast<int>(random() % 700) - 350};
        decimal.Digits += static_cast<char>('1' + random() % 9);
        for (auto n = random() % 40; n > 0; --n) decimal.Digits += static_cast<char>('0' + random() % 10);
        const double read = std::strtod(Text(decimal).c_str(), nullptr);
        // Only overflow makes strtod return infinity, and there NearestDouble must return no
        // value; results that underflow to zero are compared like any other.
        if (std::isinf(read)) {
            EXPECT_FALSE(NearestDouble(decimal)) << Text(decimal);
        } else {
            EXPECT_EQ(NearestDouble(decimal), read) << Text(decimal);
        }
    }
}

// Each row is 0.Digits x 10^Point and the double it must round to, or nullopt where it overflows;
// for example "1" with point 24 is 10^23, which has to land on the double nearest it.
TEST(DecimalConversion, TextToDoubleAtTheEdges) {
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double smallest = std::numeric_limits<double>::denorm_min();
    const struct {
        const char* Digits;  // 0.Digits x 10^Point
        int Point;
        std::optional<double> Value;
    } cases[] = {
        {"1", 1, 1},
        {"1", 24, 1e23},
        {"9007199254740993", 16, 0x1p53},  // halfway: to the even significand
        {"90071992547409930000000000000000000001", 16, 0x1p53 + 2},
        {"000015", -40, 1.5e-45},
        {"5", -323, smallest},
        {"24703282292062327", -323, 0},  // just below half the smallest subnormal
        {"24703282292062328", -323, smallest},
        {"1", -400, 0},
        {"22250738585072011", -307, 0x0.fffffffffffffp-1022},  // the largest subnormal
        {"22250738585072014", -307, 0x1p-1022},
        {"17976931348623157", 309, largest},
        {"179769313486231580793", 309, largest},  // just below halfway to 2^1024
        {"1", 310, std::nullopt},
        {"0", 99999, 0},
    };
    for (const auto& c : cases) {
        const std::optional<double> read = NearestDouble({false, c.Digits, c.Point});
        // Presence is asserted first, so *c.Value is never read on a row that expects no value.
        ASSERT_EQ(read.has_value(), c.Value.has_value()) << c.Digits;
        if (read) {
            EXPECT_EQ(*read, *c.Value) << c.Digits;
        }
    }
    // -0.0 == 0 holds, so the sign bit has to be checked with signbit.
    const std::optional<double> negativeZero = NearestDouble({true, "0", 1});
    ASSERT_TRUE(negativeZero);
    EXPECT_TRUE(*negativeZero == 0 && std::signbit(*negativeZero));
    // 0.1 x 10^-500 lies far below the smallest subnormal and gives a zero, not an empty result.
    EXPECT_EQ(NearestDouble({true, "1", -500}), -0.0);
}

// Each row gives ShortestDecimal's digits and point and, where not null, ExactDecimal's complete
// digits; for 0.1 the shortest is "1" at point 0, while the exact form is the full expansion of
// the double nearest 0.1.
TEST(DecimalConversion, DoubleToTextAtTheEdges) {
    const struct {
        double Value;
        const char* Shortest;  // as 0.ddd and the point
        int Point;
        const char* Exact;
    } cases[] = {
        {0.1, "1", 0, "1000000000000000055511151231257827021181583404541015625"},
        {1e23, "1", 24, "99999999999999991611392"},
        {std::numeric_limits<double>::denorm_min(), "5", -323, nullptr},
        {std::numeric_limits<double>::max(), "17976931348623157", 309, nullptr},
        {0x1p-1022, "22250738585072014", -307, nullptr},
        {0x1p53, "9007199254740992", 16, "9007199254740992"},
        {-2.5, "25", 1, "25"},
        {0x1p-1074 * 3, "15", -322, nullptr},
    };
    for (const auto& c : cases) {
        const DecimalNumber shortest = ShortestDecimal(c.Value);
        EXPECT_EQ(shortest.Negative, c.Value < 0) << c.Shortest;
        EXPECT_EQ(shortest.Digits, c.Shortest);
        EXPECT_EQ(shortest.Point, c.Point) << c.Shortest;
        if (c.Exact) {
            EXPECT_EQ(ExactDecimal(c.Value).Digits, c.Exact);
        }
    }
    // The smallest subnormal's 751 digits, down to its last.
    const DecimalNumber tiny = ExactDecimal(std::numeric_limits<double>::denorm_min());
    // The smallest subnormal is 2^-1074; point -323 puts its first significant digit at the 324th
    // place after the decimal point.
    EXPECT_EQ(tiny.Digits.size(), 751u);
    EXPECT_EQ(tiny.Point, -323);
    EXPECT_EQ(tiny.Digits.substr(0, 10), "4940656458");
    EXPECT_EQ(tiny.Digits.back(), '5');

    // Zero keeps its sign and is written as the single digit "0".
    const DecimalNumber negativeZero = ShortestDecimal(-0.0);
    EXPECT_TRUE(negativeZero.Negative);
    EXPECT_EQ(negativeZero.Digits, "0");
    // A zero rounded to three digits still shows three of them: "0.00".
    EXPECT_EQ(FixedNotation(RoundedDecimal(0.0, 3, DecimalRounding::HalfEven)), "0.00");
}

// The two modes differ only when the value lies exactly halfway. 0.125 is exact in binary, so at
// two digits HalfEven keeps "0.12" and HalfUp gives "0.13"; 3.5 and 9.5 go up under both because 4
// and 10 are even; -1250 shows that HalfUp moves the magnitude up.
TEST(DecimalConversion, HalfUpAndHalfEvenPartOnlyAtTies) {
    const struct {
        double Value;
        int Count;
        const char* HalfEven;
        const char* HalfUp;
    } cases[] = {
        {0.125, 2, "0.12", "0.13"},   {2.5, 1, "2", "3"},     {3.5, 1, "4", "4"},
        {9.5, 1, "10", "10"},         {0.1, 1, "0.1", "0.1"}, {1.0 / 3, 3, "0.333", "0.333"},
        {2.675, 3, "2.67", "2.67"},  // 2.675 is a little below its text: no tie
        {-1250, 2, "-1200", "-1300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedNotation(RoundedDecimal(c.Value, c.Count, DecimalRounding::HalfEven)), c.HalfEven);
        EXPECT_EQ(FixedNotation(RoundedDecimal(c.Value, c.Count, DecimalRounding::HalfUp)), c.HalfUp);
    }
}

// The point halfway between significand and significand + 1 (times 2^exponent), exactly:
// (2 significand + 1) x 2^(exponent - 1).
DecimalNumber Halfway(std::uint64_t significand, int exponent) {
    // (2 significand + 1) is built first. With exponent <= 0, the factor 2^(exponent - 1) is
    // written as 5^(1 - exponent) / 10^(1 - exponent); the division by ten is left to Point.
    // Example: significand 1 and exponent -1 give 3 x 25 = 75 with Point 0, so 0.75, halfway
    // between 0.5 and 1.0.
    BigNatural twice(significand);
    twice.MultiplyAdd(2, 1);
    const int fives = std::max(1 - exponent, 0);  // 2^-k = 5^k / 10^k
    twice.MultiplyByPowerOfFive(fives);
    twice.ShiftLeft(exponent - 1);
    DecimalNumber number{false, twice.DecimalDigits(), 0};
    // Dividing by 10^fives moves the point left by fives places; with fives of 0, Point is simply
    // the number of digits.
    number.Point = static_cast<int>(number.Digits.size()) - fives;
    return number;
}

// For each format, the exact halfway decimal must round to the even significand, and the same
// digits with a '1' appended, just above halfway, must round up to significand + 1.
TEST(DecimalConversion, TiesGoToTheEvenSignificandInBothFormats) {
    const struct {
        const ReadFormat* Format;
        std::uint64_t Significand;
        int Exponent;
    } cases[] = {
        {&DoubleReadFormat, (std::uint64_t{1} << 52) + 1, -52},  // just above one
        {&DoubleReadFormat, 12345, -1074},                       // among the subnormals
        {&DoubleReadFormat, 1, -1074},                           // between the two smallest
        {&DoubleReadFormat, 0, -1074},                           // between zero and the smallest
        {&ExtendedReadFormat, (std::uint64_t{1} << 63) + 7, -63},
        {&ExtendedReadFormat, ~std::uint64_t{0} - 1, -16445},
        {&ExtendedReadFormat, ~std::uint64_t{0}, -16000},  // carries into a new bit
    };
    for (const auto& c : cases) {
        const ReadFormat& format = *c.Format;
        DecimalNumber halfway = Halfway(c.Significand, c.Exponent);
        const std::optional<BinaryNumber> tie = NearestBinary(halfway, format);
        // Point is unchanged, so the extra digit adds less than one unit of the last place and
        // moves the value just past the tie.
        halfway.Digits += '1';
        const std::optional<BinaryNumber> above = NearestBinary(halfway, format);
        ASSERT_TRUE(tie && above) << c.Significand;
        // Compared as exact decimals, so that differently scaled significands agree.
        const auto even = (c.Significand & 1) == 0 ? c.Significand : c.Significand + 1;
        const auto exactOf = [](std::uint64_t significand, int exponent) {
            return ExactDecimal(BinaryNumber{false, significand, exponent});
        };
        // With all 64 bits set, adding one overflows the significand: the tie goes to 2^64 x 2^e,
        // which is compared as 2^63 x 2^(e+1). The above-halfway check is skipped for this row.
        if (c.Significand == ~std::uint64_t{0}) {
            ExpectSame(ExactDecimal(*tie), exactOf(std::uint64_t{1} << 63, c.Exponent + 1), "carry");
            continue;
        }
        ExpectSame(ExactDecimal(*tie), exactOf(even, c.Exponent), std::to_string(c.Significand));
        ExpectSame(ExactDecimal(*above), exactOf(c.Significand + 1, c.Exponent),
                   std::to_string(c.Significand));
    }
}

TEST(DecimalConversion, HalfwayAtTheTopOfTheRange) {
    // (2^53 - 1) x 2^971 is the largest double; the point halfway above it ties to the even
    // 2^1024, which is out of range, so no value comes back. The extended row does the same at
    // 2^64 x 2^16320.
    EXPECT_FALSE(NearestBinary(Halfway((std::uint64_t{1} << 53) - 1, 971), DoubleReadFormat));
    EXPECT_FALSE(NearestBinary(Halfway(~std::uint64_t{0}, 16320), ExtendedReadFormat));
    // Between the two largest doubles: to the even one, the lower.
    const std::optional<BinaryNumber> largest =
        NearestBinary(Halfway((std::uint64_t{1} << 53) - 2, 971), DoubleReadFormat);
    ASSERT_TRUE(largest);
    // The tie between the two largest doubles goes to the even one, one step below the maximum.
    EXPECT_EQ(DoubleOf(*largest), std::nextafter(std::numeric_limits<double>::max(), 0.0));
}

TEST(DecimalConversion, ExtendedValuesReadBackFromTheirDigits) {
    std::mt19937_64 random(4932);
    for (int i = 0; i < 300; ++i) {
        // Bit 63 is always set, so each significand is normalized and the read-back can be
        // compared field by field; exponents run from -16400 to 16299.
        const BinaryNumber number{false, random() | (std::uint64_t{1} << 63),
                                  static_cast<int>(random() % 32700) - 16400};
        const std::optional<BinaryNumber> read = NearestBinary(ExactDecimal(number), ExtendedReadFormat);
        ASSERT_TRUE(read) << number.Exponent;
        EXPECT_EQ(read->Significand, number.Significand) << number.Exponent;
        EXPECT_EQ(read->Exponent, number.Exponent);
    }
}

}  // namespace
}  // namespace oskel
