#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oskel {

// A natural number of any size, with just the operations that exact conversions between
// binary and decimal numbers need. Limbs of 32 bits, so that every product fits into the
// 64-bit integers that each target has.
class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t value);
    // The number that a run of decimal digits ('0'..'9' only) writes.
    static BigNatural FromDecimalDigits(std::string_view digits);

    bool IsZero() const { return Limbs.empty(); }
    int BitLength() const;
    // Bit `index` (0 is the lowest); false beyond the top.
    bool Bit(int index) const;
    // Whether any bit below `index` is set.
    bool AnyBitBelow(int index) const;
    // The bits from `index` upwards, at most 64 of them (the caller knows they fit).
    std::uint64_t BitsFrom(int index) const;

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0);
    void MultiplyByPowerOfFive(int exponent);
    void ShiftLeft(int bits);
    void ShiftRightOne();
    // Subtracts a number not larger than this one.
    void Subtract(const BigNatural& smaller);

    // The decimal digits, without leading zeros ("0" for zero).
    std::string DecimalDigits() const;

    friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);
    friend bool operator==(const BigNatural& a, const BigNatural& b) = default;

private:
    void Trim();
    // Divides by `divisor` and returns the remainder.
    std::uint32_t DivideSmall(std::uint32_t divisor);

    std::vector<std::uint32_t> Limbs;  // least significant first, no zero limb at the top
};

}  // namespace oskel
