#include "display/decimal_digits.h"

#include <cmath>
#include <cstdint>

#include "display/exact_scaling.h"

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
constexpr int MaxScale = 55;

int BitLength(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    const auto low = static_cast<std::uint64_t>(value);
    if (high != 0) return 128 - __builtin_clzll(high);
    return low != 0 ? 64 - __builtin_clzll(low) : 0;
}

// A significand times a power of five: High x 2^64 + Low, below 2^192.
struct Product {
    Wide High = 0;
    std::uint64_t Low = 0;
};

Product Multiply(std::uint64_t significand, Wide factor) {
    const Wide low = Wide{significand} * static_cast<std::uint64_t>(factor);
    const Wide high = Wide{significand} * static_cast<std::uint64_t>(factor >> 64);
    return {(low >> 64) + high, static_cast<std::uint64_t>(low)};
}

bool BitAt(Wide value, int bit) {
    return bit < 128 && ((value >> bit) & 1) != 0;
}

// value x 2^shift rounded half up: up exactly when the highest bit shifted out is set.
std::optional<Wide> ShiftHalfUp(Product value, int shift) {
    if (shift >= 0) {
        if (value.High >> 64 != 0) return std::nullopt;
        const Wide narrow = (value.High << 64) | value.Low;
        if (narrow != 0 && BitLength(narrow) + shift > 128) return std::nullopt;
        return narrow << shift;
    }
    const int right = -shift;
    if (right < 64) {
        if (BitLength(value.High) > 64 + right) return std::nullopt;
        return ((value.High << (64 - right)) | (value.Low >> right)) + ((value.Low >> (right - 1)) & 1);
    }
    if (right == 64) return value.High + (value.Low >> 63);
    const int fromHigh = right - 64;
    return (fromHigh < 128 ? value.High >> fromHigh : 0) + (BitAt(value.High, fromHigh - 1) ? 1 : 0);
}

std::optional<Wide> DivideHalfUp(Wide numerator, Wide denominator) {
    const Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    return quotient + (remainder >= denominator - remainder ? 1 : 0);
}

// At most 19 digits: the value fits into 64 bits, where dividing by ten is cheap.
SignificantDigits FromInteger(std::uint64_t value, int count, int exponent) {
    SignificantDigits result;
    result.Count = count;
    result.Exponent = exponent;
    for (int i = count - 1; i >= 0; --i, value /= 10) result.Digits[i] = static_cast<char>('0' + value % 10);
    return result;
}

// magnitude = Significand x 2^Twos, exactly.
struct BinaryParts {
    std::uint64_t Significand = 0;
    int Twos = 0;
};

BinaryParts Decompose(Extended magnitude) {
    const ExtendedParts parts = PartsOf(magnitude);
    return {parts.Significand, parts.Exponent};
}

std::optional<Wide> ScaledHalfUp(BinaryParts parts, int scale) {
    const auto [significand, twos] = parts;
    if (scale >= 0) {
        if (scale > MaxScale) return std::nullopt;
        return ShiftHalfUp(Multiply(significand, PowersOfFive[scale]), twos + scale);
    }
    const int fives = -scale;  // magnitude x 10^scale = significand x 2^(twos - fives) / 5^fives
    if (fives > MaxScale) return std::nullopt;
    const int shift = twos - fives;
    if (shift >= 0) {
        if (shift > 64) return std::nullopt;
        return DivideHalfUp(Wide{significand} << shift, PowersOfFive[fives]);
    }
    if (BitLength(PowersOfFive[fives]) - shift > 128) return 0;  // far below one half
    return DivideHalfUp(significand, PowersOfFive[fives] << -shift);
}

}  // namespace

std::optional<Wide> ScaledHalfUp(Extended magnitude, int scale) {
    if (magnitude == 0) return 0;
    return ScaledHalfUp(Decompose(magnitude), scale);
}

SignificantDigits RoundToSignificant(Extended magnitude, int count) {
    const BinaryParts parts = Decompose(magnitude);
    // The magnitude lies in [2^(e-1), 2^e) with e = twos + bit length of the significand,
    // so this is never above floor(log10(magnitude)), and at most one below it.
    const int binaryExponent = parts.Twos + 64 - __builtin_clzll(parts.Significand);
    int tens = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398119521));
    // Far out in the range the powers of five outgrow 128 bits: big integers do it there.
    const auto scaledAt = [&parts](int scale) {
        const std::optional<Wide> quick = ScaledHalfUp(parts, scale);
        return quick ? *quick : ExactScaledHalfUp(parts.Significand, parts.Twos, scale);
    };
    for (int attempt = 0; attempt < 2; ++attempt, ++tens) {
        const Wide scaled = scaledAt(count - 1 - tens);
        if (scaled > PowersOfTen[count]) continue;
        // Rounding may carry up to 10^count: the digits are then 1000... one place higher.
        const auto digits = static_cast<std::uint64_t>(scaled);
        if (scaled == PowersOfTen[count]) return FromInteger(digits / 10, count, tens + 2);
        return FromInteger(digits, count, tens + 1);
    }
    return {};  // not reached: one of the two decades holds the value
}

}  // namespace oskel
