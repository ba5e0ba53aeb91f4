#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "functions/binary_rounding.h"

namespace oskel {

// The x87 extended format done with integers: a 64-bit significand, rounding to nearest
// with ties to even, the same exponent range (normal down to 2^-16382, subnormal steps of
// 2^-16445, overflow to infinity at 2^16384), signed zeros, infinities and NaN. Every
// operation rounds once, exactly as the x87 unit does with its precision set to 64 bits,
// so each result is the same to the last bit. Faults show in the values as on the x87
// unit: an overflow gives an infinity, x ÷ 0 an infinity, 0 ÷ 0, ∞ − ∞ and √−1 a NaN.
// A NaN's sign and payload are not kept: nothing reads them.
class SoftExtended {
public:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

    constexpr SoftExtended() = default;
    // Integers up to 64 bits and doubles are held exactly; implicitly, as for long double.
    template <std::integral Integer>
    constexpr SoftExtended(Integer value);
    SoftExtended(double value);
    // A platform long double may hold more bits: FromLongDouble rounds it on purpose.
    SoftExtended(long double value) = delete;

    // ±significand × 2^exponent rounded to the format; `sticky` tells of nonzero bits
    // below a wide significand.
    static constexpr SoftExtended FromParts(bool negative, std::uint64_t significand, int exponent);
    static constexpr SoftExtended FromWide(bool negative, unsigned __int128 significand, int exponent,
                                           bool sticky = false);
    // A value of the platform's long double rounded once to 64 bits (exact where long
    // double is the x87 format; binary128 has more bits to round).
    static SoftExtended FromLongDouble(long double value);
    static constexpr SoftExtended Infinity(bool negative = false);
    static constexpr SoftExtended QuietNaN();

    // Rounded to nearest (ties to even) in the range of a double; an overflow is infinite.
    explicit operator double() const;
    // Cut toward zero. Out of range (and NaN) gives the integer type's smallest value, the
    // x87 unit's "integer indefinite".
    template <std::integral Integer>
    constexpr explicit operator Integer() const;

    // The value is ±Significand() × 2^Exponent(), with the top bit of the significand set
    // for every finite value other than zero.
    constexpr Kind Class() const { return KindValue; }
    constexpr bool Negative() const { return NegativeSign; }
    constexpr std::uint64_t Significand() const { return SignificandBits; }
    constexpr int Exponent() const { return ExponentValue; }

    friend constexpr SoftExtended operator-(SoftExtended value) {
        value.NegativeSign = !value.NegativeSign;
        return value;
    }
    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b); }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, -b); }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }
    constexpr SoftExtended& operator+=(SoftExtended other) { return *this = *this + other; }
    constexpr SoftExtended& operator-=(SoftExtended other) { return *this = *this - other; }
    constexpr SoftExtended& operator*=(SoftExtended other) { return *this = *this * other; }
    constexpr SoftExtended& operator/=(SoftExtended other) { return *this = *this / other; }
    constexpr SoftExtended& operator++() { return *this += 1; }

    // NaN is unordered and unequal to everything; the two zeros are equal.
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
        return Compare(a, b);
    }

    static constexpr SoftExtended Add(SoftExtended a, SoftExtended b);
    static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b);
    static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b);
    static constexpr std::partial_ordering Compare(SoftExtended a, SoftExtended b);

private:
    using Wide = unsigned __int128;

    std::uint64_t SignificandBits = 0;
    std::int32_t ExponentValue = 0;
    bool NegativeSign = false;
    Kind KindValue = Kind::Zero;
};

template <std::integral Integer>
constexpr SoftExtended::SoftExtended(Integer value) {
    if (value == 0) return;
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if constexpr (std::is_signed_v<Integer>) {
        NegativeSign = value < 0;
        if (NegativeSign) magnitude = 0 - magnitude;
    }
    const int shift = std::countl_zero(magnitude);
    SignificandBits = magnitude << shift;
    ExponentValue = -shift;
    KindValue = Kind::Finite;
}

constexpr SoftExtended SoftExtended::Infinity(bool negative) {
    SoftExtended value;
    value.NegativeSign = negative;
    value.KindValue = Kind::Infinite;
    return value;
}

constexpr SoftExtended SoftExtended::QuietNaN() {
    SoftExtended value;
    value.KindValue = Kind::NaN;
    return value;
}

constexpr SoftExtended SoftExtended::FromWide(bool negative, Wide significand, int exponent, bool sticky) {
    SoftExtended value;
    value.NegativeSign = negative;
    if (significand == 0 && !sticky) return value;
    const RoundedMagnitude rounded = RoundToFormat(ExtendedFormat, significand, exponent, sticky);
    if (rounded.Overflow) return Infinity(negative);
    if (rounded.Significand == 0) return value;  // underflow to a signed zero
    const int shift = std::countl_zero(rounded.Significand);
    value.SignificandBits = rounded.Significand << shift;
    value.ExponentValue = rounded.Exponent - shift;
    value.KindValue = Kind::Finite;
    return value;
}

constexpr SoftExtended SoftExtended::FromParts(bool negative, std::uint64_t significand, int exponent) {
    if (significand == 0) return negative ? -SoftExtended() : SoftExtended();
    return FromWide(negative, significand, exponent);
}

template <std::integral Integer>
constexpr SoftExtended::operator Integer() const {
    constexpr Integer indefinite = std::numeric_limits<Integer>::min();
    if (KindValue == Kind::Zero) return 0;
    if (KindValue != Kind::Finite || ExponentValue > 0) return indefinite;
    const std::uint64_t magnitude = ExponentValue <= -64 ? 0 : SignificandBits >> -ExponentValue;
    if (NegativeSign) {
        if constexpr (std::is_unsigned_v<Integer>) {
            return magnitude == 0 ? 0 : indefinite;
        } else {
            if (magnitude > std::uint64_t{std::numeric_limits<Integer>::max()} + 1) return indefinite;
            return static_cast<Integer>(0 - magnitude);
        }
    }
    if (magnitude > std::uint64_t{std::numeric_limits<Integer>::max()}) return indefinite;
    return static_cast<Integer>(magnitude);
}

constexpr SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b) {
    if (a.KindValue == Kind::NaN || b.KindValue == Kind::NaN) return QuietNaN();
    if (a.KindValue == Kind::Infinite) {
        const bool opposite = b.KindValue == Kind::Infinite && a.NegativeSign != b.NegativeSign;
        return opposite ? QuietNaN() : a;
    }
    if (b.KindValue == Kind::Infinite) return b;
    if (a.KindValue == Kind::Zero && b.KindValue == Kind::Zero) {
        // -0 + -0 is -0; any other sum of zeros is +0 when rounding to nearest.
        return a.NegativeSign && b.NegativeSign ? a : SoftExtended();
    }
    if (a.KindValue == Kind::Zero) return b;
    if (b.KindValue == Kind::Zero) return a;

    // The larger magnitude first; with both significands normalised the exponent decides.
    const bool swap = a.ExponentValue < b.ExponentValue ||
                      (a.ExponentValue == b.ExponentValue && a.SignificandBits < b.SignificandBits);
    if (swap) {
        const SoftExtended larger = b;
        b = a;
        a = larger;
    }
    // 62 bits of room below each significand: alignment loses nothing the rounding needs,
    // and bits shifted out beyond them are jammed into the lowest bit.
    constexpr int Room = 62;
    const Wide larger = Wide{a.SignificandBits} << Room;
    Wide smaller = Wide{b.SignificandBits} << Room;
    const int distance = a.ExponentValue - b.ExponentValue;
    if (distance >= 128) {
        smaller = 1;
    } else if (distance > 0) {
        const bool lost = (smaller & ((Wide{1} << distance) - 1)) != 0;
        smaller = (smaller >> distance) | (lost ? 1 : 0);
    }
    const int exponent = a.ExponentValue - Room;
    if (a.NegativeSign == b.NegativeSign) return FromWide(a.NegativeSign, larger + smaller, exponent);
    const Wide difference = larger - smaller;
    if (difference == 0) return SoftExtended();  // x − x is +0
    return FromWide(a.NegativeSign, difference, exponent);
}

constexpr SoftExtended SoftExtended::Multiply(SoftExtended a, SoftExtended b) {
    const bool negative = a.NegativeSign != b.NegativeSign;
    if (a.KindValue == Kind::NaN || b.KindValue == Kind::NaN) return QuietNaN();
    if (a.KindValue == Kind::Infinite || b.KindValue == Kind::Infinite) {
        if (a.KindValue == Kind::Zero || b.KindValue == Kind::Zero) return QuietNaN();
        return Infinity(negative);
    }
    if (a.KindValue == Kind::Zero || b.KindValue == Kind::Zero)
        return negative ? -SoftExtended() : SoftExtended();
    return FromWide(negative, Wide{a.SignificandBits} * b.SignificandBits, a.ExponentValue + b.ExponentValue);
}

constexpr SoftExtended SoftExtended::Divide(SoftExtended a, SoftExtended b) {
    const bool negative = a.NegativeSign != b.NegativeSign;
    const SoftExtended zero = negative ? -SoftExtended() : SoftExtended();
    if (a.KindValue == Kind::NaN || b.KindValue == Kind::NaN) return QuietNaN();
    if (a.KindValue == Kind::Infinite) return b.KindValue == Kind::Infinite ? QuietNaN() : Infinity(negative);
    if (b.KindValue == Kind::Infinite) return zero;
    if (b.KindValue == Kind::Zero) return a.KindValue == Kind::Zero ? QuietNaN() : Infinity(negative);
    if (a.KindValue == Kind::Zero) return zero;

    // The quotient of the significands lies in (1/2, 2): 64 bits from the first division,
    // 64 more from its remainder, and whatever remains after that is sticky.
    const Wide divisor = b.SignificandBits;
    const Wide first = (Wide{a.SignificandBits} << 63) / divisor;
    const Wide remainder = (Wide{a.SignificandBits} << 63) % divisor;
    const Wide second = (remainder << 64) / divisor;
    const bool sticky = (remainder << 64) % divisor != 0;
    return FromWide(negative, (first << 64) | second, a.ExponentValue - b.ExponentValue - 127, sticky);
}

constexpr std::partial_ordering SoftExtended::Compare(SoftExtended a, SoftExtended b) {
    if (a.KindValue == Kind::NaN || b.KindValue == Kind::NaN) return std::partial_ordering::unordered;
    if (a.KindValue == Kind::Zero && b.KindValue == Kind::Zero) return std::partial_ordering::equivalent;
    // Signed ranks: -∞ < finite < 0 < finite < ∞, then the magnitudes within one sign.
    const auto rank = [](SoftExtended v) {
        const int magnitude = v.KindValue == Kind::Zero ? 0 : v.KindValue == Kind::Finite ? 1 : 2;
        return v.NegativeSign ? -magnitude : magnitude;
    };
    if (rank(a) != rank(b)) return rank(a) <=> rank(b);
    if (a.KindValue != Kind::Finite) return std::partial_ordering::equivalent;
    const auto magnitudeOrder = a.ExponentValue != b.ExponentValue ? a.ExponentValue <=> b.ExponentValue
                                                                   : a.SignificandBits <=> b.SignificandBits;
    if (a.NegativeSign) return 0 <=> magnitudeOrder;
    return magnitudeOrder;
}

// The functions the core uses beside the operators, with the results of the x87 unit.
bool IsNaN(SoftExtended value);
bool IsInf(SoftExtended value);
bool IsFinite(SoftExtended value);
SoftExtended Abs(SoftExtended value);
SoftExtended CopySign(SoftExtended magnitude, SoftExtended sign);
SoftExtended Trunc(SoftExtended value);
// To an integral value, ties to even.
SoftExtended RoundToEven(SoftExtended value);
// y − n·x with n = trunc(y / x), exact as always.
SoftExtended Fmod(SoftExtended y, SoftExtended x);
SoftExtended Fmin(SoftExtended a, SoftExtended b);
SoftExtended Fmax(SoftExtended a, SoftExtended b);
SoftExtended Sqrt(SoftExtended value);

// The elementary functions, through the platform's most precise library functions.
SoftExtended Exp(SoftExtended value);
SoftExtended Log(SoftExtended value);
SoftExtended Log10(SoftExtended value);
SoftExtended Pow(SoftExtended base, SoftExtended exponent);
SoftExtended Sin(SoftExtended value);
SoftExtended Cos(SoftExtended value);
SoftExtended Tan(SoftExtended value);
SoftExtended Atan(SoftExtended value);
SoftExtended Atan2(SoftExtended y, SoftExtended x);
SoftExtended Sinh(SoftExtended value);
SoftExtended Cosh(SoftExtended value);
SoftExtended Tanh(SoftExtended value);
SoftExtended Asinh(SoftExtended value);
SoftExtended Acosh(SoftExtended value);
SoftExtended Atanh(SoftExtended value);

}  // namespace oskel
