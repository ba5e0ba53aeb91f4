#include "display/decimal_digits.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace oskel {
namespace {

using Wide = unsigned __int128;

constexpr auto Powers(Wide base, int count) {
    std::array<Wide, 56> powers{};
    Wide value = 1;
    for (int i = 0; i < count; ++i, value *= base) powers[i] = value;
    return powers;
}

constexpr auto PowersOfFive = Powers(5, 56);  // 5^55 still fits into 128 bits
constexpr auto PowersOfTen = Powers(10, 39);

// 64-bit significands times 5^27 still fit into 128 bits.
constexpr int MaxUpScale = 27;
constexpr int MaxDownScale = 55;

int BitLength(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    const auto low = static_cast<std::uint64_t>(value);
    if (high != 0) return 128 - __builtin_clzll(high);
    return low != 0 ? 64 - __builtin_clzll(low) : 0;
}

// value x 2^shift, rounded half up.
std::optional<Wide> ShiftHalfUp(Wide value, int shift) {
    if (shift >= 0) {
        if (value != 0 && BitLength(value) + shift > 128) return std::nullopt;
        return value << shift;
    }
    const int right = -shift;
    if (right >= 128) return 0;  // value < 2^127, so the result is below one half
    const Wide half = Wide{1} << (right - 1);
    const Wide remainder = value & ((half << 1) - 1);
    return (value >> right) + (remainder >= half ? 1 : 0);
}

std::optional<Wide> DivideHalfUp(Wide numerator, Wide denominator) {
    const Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    return quotient + (remainder >= denominator - remainder ? 1 : 0);
}

SignificantDigits FromInteger(Wide value, int count, int exponent) {
    SignificantDigits result;
    result.Count = count;
    result.Exponent = exponent;
    for (int i = count - 1; i >= 0; --i, value /= 10) result.Digits[i] = static_cast<char>('0' + value % 10);
    return result;
}

// Exact for every value: the C library writes the digits cut toward zero, the digit after
// them then decides the half-up rounding.
SignificantDigits RoundThroughLibrary(long double magnitude, int count) {
    char text[64];
    const int previousRounding = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    std::snprintf(text, sizeof text, "%.*Le", count, magnitude);
    std::fesetround(previousRounding);

    SignificantDigits result;
    result.Count = count;
    result.Digits[0] = text[0];
    for (int i = 1; i < count; ++i) result.Digits[i] = text[i + 1];
    result.Exponent = std::atoi(text + count + 3) + 1;
    if (text[count + 1] >= '5') {
        int i = count - 1;
        for (; i >= 0 && result.Digits[i] == '9'; --i) result.Digits[i] = '0';
        if (i >= 0) {
            ++result.Digits[i];
        } else {
            result.Digits[0] = '1';
            ++result.Exponent;
        }
    }
    return result;
}

}  // namespace

std::optional<Wide> ScaledHalfUp(long double magnitude, int scale) {
    if (magnitude == 0) return 0;
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int twos = binaryExponent - 64;  // magnitude = significand x 2^twos

    if (scale >= 0) {
        if (scale > MaxUpScale) return std::nullopt;
        return ShiftHalfUp(Wide{significand} * PowersOfFive[scale], twos + scale);
    }
    const int fives = -scale;  // magnitude x 10^scale = significand x 2^(twos - fives) / 5^fives
    if (fives > MaxDownScale) return std::nullopt;
    const int shift = twos - fives;
    if (shift >= 0) {
        if (shift > 64) return std::nullopt;
        return DivideHalfUp(Wide{significand} << shift, PowersOfFive[fives]);
    }
    if (BitLength(PowersOfFive[fives]) - shift > 128) return 0;  // far below one half
    return DivideHalfUp(significand, PowersOfFive[fives] << -shift);
}

SignificantDigits RoundToSignificant(long double magnitude, int count) {
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    // Never above floor(log10(magnitude)), and at most one below it.
    int tens = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398119521));
    for (int attempt = 0; attempt < 2; ++attempt, ++tens) {
        const auto scaled = ScaledHalfUp(magnitude, count - 1 - tens);
        if (!scaled) break;
        if (*scaled > PowersOfTen[count]) continue;
        // Rounding may carry up to 10^count: the digits are then 1000... one place higher.
        if (*scaled == PowersOfTen[count]) return FromInteger(PowersOfTen[count - 1], count, tens + 2);
        return FromInteger(*scaled, count, tens + 1);
    }
    return RoundThroughLibrary(magnitude, count);
}

}  // namespace oskel
