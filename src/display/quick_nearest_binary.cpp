#include "display/quick_nearest_binary.h"

#include <bit>

#include "display/powers_of_five.h"

namespace oskel {
namespace {

// A 128-bit number as two halves.
struct Wide {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
};

// The full product of two 64-bit numbers, from 32-bit halves, as every target can.
Wide Multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t Half = 0xffffffffu;
    const std::uint64_t lowLow = (a & Half) * (b & Half);
    const std::uint64_t highLow = (a >> 32) * (b & Half);
    const std::uint64_t lowHigh = (a & Half) * (b >> 32);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (highLow & Half) + (lowHigh & Half);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & Half)};
}

// value >> shift, for 0 < shift < 128, where the result fits into 64 bits.
std::uint64_t ShiftedRight(Wide value, int shift) {
    if (shift >= 64) return value.High >> (shift - 64);
    return (value.High << (64 - shift)) | (value.Low >> shift);
}

bool BitAt(Wide value, int index) {
    return ((index >= 64 ? value.High >> (index - 64) : value.Low >> index) & 1) != 0;
}

// value mod 2^count, compared with 2^count - 1 (all ones) or with zero.
bool LowBitsAllOnes(Wide value, int count) {
    if (count <= 64) return count == 64 ? value.Low == ~std::uint64_t{0} : (~value.Low << (64 - count)) == 0;
    return value.Low == ~std::uint64_t{0} && (~value.High << (128 - count)) == 0;
}

bool LowBitsZero(Wide value, int count) {
    if (count <= 64) return count == 64 ? value.Low == 0 : (value.Low << (64 - count)) == 0;
    return value.Low == 0 && (value.High << (128 - count)) == 0;
}

// 5^q is exact in 128 bits up to 5^55.
constexpr int LargestExactPowerOfFive = 55;

}  // namespace

std::optional<BinaryNumber> QuickNearestBinary(bool negative, std::uint64_t significand, int exponent,
                                               const ReadFormat& format) {
    if (significand == 0 || exponent < SmallestPowerOfFive || exponent > LargestPowerOfFive)
        return std::nullopt;
    const PowerOfFive& power = PowersOfFive[exponent - SmallestPowerOfFive];
    const int leadingZeros = std::countl_zero(significand);
    const std::uint64_t normalized = significand << leadingZeros;

    // P = normalized × (High × 2^64 + Low) has 191 or 192 bits. The true product lies in
    // [P, P + 2^64): only the bits above the lowest 64 of P are certain. Upper holds them.
    const Wide byHigh = Multiply(normalized, power.High);
    const Wide byLow = Multiply(normalized, power.Low);
    Wide upper{byHigh.High, byHigh.Low + byLow.High};
    if (upper.Low < byHigh.Low) ++upper.High;
    const bool lowestWordZero = byLow.Low == 0;

    const int bits = format.SignificandBits;
    const int shift = 128 - bits - (upper.High >> 63 == 0 ? 1 : 0);
    std::uint64_t result = ShiftedRight(upper, shift);
    const bool half = BitAt(upper, shift - 1);
    bool up = half;
    if (exponent >= 0 && exponent <= LargestExactPowerOfFive) {
        // The product is exact: a tie goes to the even significand.
        up = half && (!LowBitsZero(upper, shift - 1) || !lowestWordZero || (result & 1) != 0);
    } else if (!half && LowBitsAllOnes(upper, shift - 1) && !lowestWordZero) {
        return std::nullopt;  // the product's error may carry it up to halfway or beyond
    }
    int lowestBit = power.Exponent + exponent - leadingZeros + 64 + shift;
    if (up && (++result == 0 || std::bit_width(result) > static_cast<unsigned>(bits))) {
        result = std::uint64_t{1} << (bits - 1);  // carried into a new bit
        ++lowestBit;
    }
    if (lowestBit < format.LowestExponent || lowestBit + bits > format.OverflowExponent) return std::nullopt;
    return BinaryNumber{negative, result, lowestBit};
}

}  // namespace oskel
