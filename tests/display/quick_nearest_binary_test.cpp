// The quick way of reading a number must agree with the exact one wherever it decides, and
// its table must hold the powers of five it claims.
#include "display/quick_nearest_binary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "display/big_natural.h"
#include "display/exact_nearest_binary.h"
#include "display/powers_of_five.h"

namespace oskel {
namespace {

BigNatural FromHalves(std::uint64_t high, std::uint64_t low) {
    BigNatural number(high);
    for (const int shift : {32, 0}) {
        number.ShiftLeft(32);
        number.MultiplyAdd(1, static_cast<std::uint32_t>(low >> shift));
    }
    return number;
}

TEST(PowersOfFive, EachRowHoldsTheFirst128BitsCutTowardZero) {
    for (int q = SmallestPowerOfFive; q <= LargestPowerOfFive; ++q) {
        const PowerOfFive& row = PowersOfFive[q - SmallestPowerOfFive];
        ASSERT_NE(row.High >> 63, 0u) << q;
        // T × 2^e <= 5^q < (T + 1) × 2^e, both sides times 5^-q when q < 0.
        BigNatural below = FromHalves(row.High, row.Low);
        BigNatural above = below;
        above.MultiplyAdd(1, 1);
        BigNatural power(1);
        for (BigNatural* side : {&below, &above}) {
            if (q < 0) side->MultiplyByPowerOfFive(-q);
            side->ShiftLeft(row.Exponent);
        }
        if (q >= 0) power.MultiplyByPowerOfFive(q);
        power.ShiftLeft(-row.Exponent);
        EXPECT_LE(below, power) << q;
        EXPECT_LT(power, above) << q;
    }
}

void ExpectAgreement(std::uint64_t significand, int exponent) {
    for (const ReadFormat* format : {&DoubleReadFormat, &ExtendedReadFormat}) {
        const auto quick = QuickNearestBinary(false, significand, exponent, *format);
        if (!quick) continue;
        const auto exact = ExactNearestBinary(false, std::to_string(significand), exponent, *format);
        ASSERT_TRUE(exact) << significand << "e" << exponent;
        // The exact way keeps trailing zero bits where the value has them: compare values.
        EXPECT_EQ(ExactDecimal(*quick).Digits, ExactDecimal(*exact).Digits) << significand << "e" << exponent;
        EXPECT_EQ(ExactDecimal(*quick).Point, ExactDecimal(*exact).Point) << significand << "e" << exponent;
    }
}

TEST(QuickNearestBinary, AgreesWithTheExactWayWhereverItDecides) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 3000; ++i) {
        std::uint64_t significand = random() >> (random() % 64);
        if (significand == 0) significand = 1;
        ExpectAgreement(significand, static_cast<int>(random() % 651) - 342);
    }
    // Numbers a hair from halfway between two doubles: 19 digits of the exact halfway point,
    // cut and one unit above.
    for (int i = 0; i < 1000; ++i) {
        const double value =
            std::ldexp(static_cast<double>(random() >> 11 | 1), static_cast<int>(random() % 1900) - 950);
        const BinaryNumber binary = BinaryOf(value);
        const DecimalNumber halfway =
            ExactDecimal(BinaryNumber{false, binary.Significand * 2 + 1, binary.Exponent - 1});
        const std::string cut = halfway.Digits.substr(0, 19);
        const int exponent = halfway.Point - static_cast<int>(cut.size());
        ExpectAgreement(std::stoull(cut), exponent);
        ExpectAgreement(std::stoull(cut) + 1, exponent);
    }
}

TEST(QuickNearestBinary, LeavesSubnormalsAndOverflowToTheExactWayAndBreaksExactTies) {
    EXPECT_FALSE(QuickNearestBinary(false, 1, -330, DoubleReadFormat));   // a subnormal
    EXPECT_FALSE(QuickNearestBinary(false, 2, 308, DoubleReadFormat));    // beyond the largest double
    EXPECT_FALSE(QuickNearestBinary(false, 1, 400, ExtendedReadFormat));  // beyond the table
    // Where 5^q is exact, a tie goes to the even significand: 2^53 + 1, and (2^64 + 9) x 2.
    const auto tie = QuickNearestBinary(false, 9007199254740993u, 0, DoubleReadFormat);
    ASSERT_TRUE(tie);
    EXPECT_EQ(DoubleOf(*tie), 0x1p53);
    const auto wideTie = QuickNearestBinary(true, 3689348814741910325u, 1, ExtendedReadFormat);
    ASSERT_TRUE(wideTie);
    EXPECT_TRUE(wideTie->Negative);
    EXPECT_EQ(wideTie->Significand, (std::uint64_t{1} << 63) + 4);
    EXPECT_EQ(wideTie->Exponent, 2);
}

}  // namespace
}  // namespace oskel
