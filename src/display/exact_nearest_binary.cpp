/*
 * Converts ±digits × 10^exponent to the nearest binary number by splitting 10^exponent into
 * 5^exponent × 2^exponent, so that only the power of five touches the big integer. A non-negative
 * exponent multiplies the digits by 5^exponent, which stays exact. A negative one divides by
 * 5^-exponent through restoring long division, keeping a few bits beyond the significand and a
 * flag for any remainder. RoundToFormat then places the significand, rounds half to even and
 * reports overflow as an empty result.
 */
#include "display/exact_nearest_binary.h"

#include <algorithm>
#include <bit>

#include "display/big_natural.h"

namespace oskel {
namespace {

int BitWidth(std::uint64_t value) {
    return static_cast<int>(std::bit_width(value));
}

// (N + δ) × 2^exponent, with 0 < δ < 1 when `inexact`, rounded to the format, ties to even.
std::optional<BinaryNumber> RoundToFormat(const BigNatural& n, int exponent, bool inexact, bool negative,
                                          const ReadFormat& format) {
    const int bits = format.SignificandBits;
    // The exponent of the lowest kept bit keeps at most `bits` bits of n, but never goes below
    // LowestExponent, where small values lose bits. Example: a 60-bit n, exponent 0, 53 bits gives
    // lowest 7 and shift 7.
    const int lowest = std::max(exponent + n.BitLength() - bits, format.LowestExponent);
    const int shift = lowest - exponent;
    BinaryNumber result{negative, 0, lowest};
    if (shift <= 0) {
        result.Significand = n.BitsFrom(0) << -shift;  // exact: fewer than `bits` bits
    } else {
        result.Significand = n.BitsFrom(shift);
        const bool half = n.Bit(shift - 1);
        const bool beyondHalf = inexact || n.AnyBitBelow(shift - 1);
        // Half to even: the first dropped bit must be set, and then either something lies below it
        // (a dropped bit or the inexact remainder) or the kept significand is odd.
        if (half && (beyondHalf || (result.Significand & 1) != 0)) {
            ++result.Significand;
            // A carry out of the top bit turns all ones into 2^bits, so the result becomes 2^(bits
            // - 1) one exponent higher; the zero test covers a 64-bit significand that wrapped.
            if (result.Significand == 0 || BitWidth(result.Significand) > bits) {
                result.Significand = std::uint64_t{1} << (bits - 1);  // carried into a new bit
                ++result.Exponent;
            }
        }
    }
    // Zero always carries exponent 0, whatever the scale.
    if (result.Significand == 0) result.Exponent = 0;
    // The position just above the top set bit is compared with OverflowExponent; beyond it there
    // is no result.
    if (result.Exponent + BitWidth(result.Significand) > format.OverflowExponent) return std::nullopt;
    return result;
}

}  // namespace

std::optional<BinaryNumber> ExactNearestBinary(bool negative, std::string_view digits, int exponent,
                                               const ReadFormat& format) {
    BigNatural n = BigNatural::FromDecimalDigits(digits);
    if (exponent >= 0) {
        n.MultiplyByPowerOfFive(exponent);
        return RoundToFormat(n, exponent, false, negative, format);
    }
    // n / 5^-exponent × 2^exponent: the quotient with two bits more than the significand, by long
    // division, and whether a remainder is left.
    BigNatural divisor(1);
    divisor.MultiplyByPowerOfFive(-exponent);
    // Scales n or the divisor so that the quotient comes out with SignificandBits + 2 or + 3 bits,
    // enough for the rounding bit; the quotient is then worth 2^(exponent - shift).
    const int shift = format.SignificandBits + 2 - n.BitLength() + divisor.BitLength();
    if (shift >= 0) {
        n.ShiftLeft(shift);
    } else {
        divisor.ShiftLeft(-shift);
    }
    const int quotientBits = format.SignificandBits + 3;
    divisor.ShiftLeft(quotientBits - 1);
    BigNatural quotient;
    // One quotient bit per step from the top, as the divisor is halved; the loop leaves the
    // remainder in n.
    for (int bit = quotientBits - 1; bit >= 0; --bit, divisor.ShiftRightOne()) {
        const bool fits = divisor <= n;
        if (fits) n.Subtract(divisor);
        quotient.MultiplyAdd(2, fits ? 1 : 0);
    }
    // A non-zero remainder marks the value as lying strictly between quotients, which decides
    // ties.
    return RoundToFormat(quotient, exponent - shift, !n.IsZero(), negative, format);
}

}  // namespace oskel
