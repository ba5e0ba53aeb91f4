#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace oskel {

// Exact conversions between binary floating-point numbers and decimal digits, the one place
// where the core turns numbers into digits and digits into numbers. They depend neither on
// the C locale nor on the library's floating-point conversions, nor on the rounding mode, so
// every processor gives the same digits and the same numbers.

// A finite binary number: ±Significand × 2^Exponent.
struct BinaryNumber {
    bool Negative = false;
    std::uint64_t Significand = 0;
    int Exponent = 0;
};

// A binary format a decimal text is read into: the bits of its significand, the exponent of its smallest
// subnormal step, and the first power of two beyond its largest number. MinPoint and MaxPoint bound the
// decimal point of a number 0.ddd × 10^Point: at MinPoint or below it rounds to zero, at MaxPoint or above it
// overflows. A number is decided by its first DecidingDigits significant digits and whether any digit follows
// them: no number of the format and no point halfway between two of them has more.
struct ReadFormat {
    int SignificandBits;
    int LowestExponent;
    int OverflowExponent;
    int MinPoint;
    int MaxPoint;
    int DecidingDigits;
};
inline constexpr ReadFormat DoubleReadFormat{53, -1074, 1024, -324, 310, 770};
// The 80-bit extended format: a 64-bit significand.
inline constexpr ReadFormat ExtendedReadFormat{64, -16445, 16384, -4951, 4934, 11520};

// A decimal number: ±0.Digits × 10^Point. Digits has no leading zero, unless the number is
// zero, whose digits are all zeros.
struct DecimalNumber {
    bool Negative = false;
    std::string Digits;
    int Point = 0;
};

enum class DecimalRounding {
    HalfEven,  // as printf rounds
    HalfUp,    // as the calculator rounds what it shows
};

// A finite double's sign, significand and exponent, read through frexp.
BinaryNumber BinaryOf(double value);
double DoubleOf(const BinaryNumber& number);

// Every digit of the value's decimal expansion, without trailing zeros ("0" for zero).
DecimalNumber ExactDecimal(const BinaryNumber& number);
DecimalNumber ExactDecimal(double value);

// The value rounded to `count` significant digits (at least one); all `count` digits are
// kept, trailing zeros included.
DecimalNumber RoundedDecimal(const BinaryNumber& number, int count, DecimalRounding rounding);
DecimalNumber RoundedDecimal(double value, int count, DecimalRounding rounding);

// The fewest significant digits that read back as the same double; of several such, the
// nearest to the value. Trailing zeros are dropped.
DecimalNumber ShortestDecimal(double value);

// The number of the format nearest to the decimal number, ties to even; zero when it rounds
// below the smallest subnormal, nothing when it overflows.
std::optional<BinaryNumber> NearestBinary(const DecimalNumber& number, const ReadFormat& format);
// The same for ±significand × 10^exponent.
std::optional<BinaryNumber> NearestBinary(bool negative, std::uint64_t significand, int exponent,
                                          const ReadFormat& format);
// The double nearest to the decimal number; nothing when it overflows.
std::optional<double> NearestDouble(const DecimalNumber& number);

// The number in fixed notation with '.' as separator, every digit written: "1234.5",
// "0.00123", "1200".
std::string FixedNotation(const DecimalNumber& number);

}  // namespace oskel
