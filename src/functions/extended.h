#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "functions/soft_extended.h"

namespace oskel {

// Extended: the type every operation computes in before it rounds to a double.
//
// On x86-64 it is the x87 `long double`, the hardware's own 64-bit significand: no cost,
// and the results the calculator has always given. Elsewhere (64-bit ARM, WebAssembly)
// `long double` is IEEE binary128 done in software, and a result rounded from it to 64
// bits would be rounded twice, sometimes to a different last bit. There Extended is
// SoftExtended: integers that round once to 64 bits as the x87 unit does, smaller and
// faster than binary128. It is built and tested against the x87 type on x86-64 too, and
// OSKEL_SOFT_EXTENDED makes the whole core use it there.
//
// Code never reads the bytes of a value: PartsOf gives its sign, significand and exponent.
#if !defined(OSKEL_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define OSKEL_HARDWARE_EXTENDED 1
using Extended = long double;
#else
#define OSKEL_HARDWARE_EXTENDED 0
using Extended = SoftExtended;
#endif

// A finite value as ±Significand × 2^Exponent, the top bit of Significand set (zero has a
// zero significand).
struct ExtendedParts {
    bool Negative = false;
    std::uint64_t Significand = 0;
    int Exponent = 0;
};

#if OSKEL_HARDWARE_EXTENDED

inline ExtendedParts PartsOf(long double value) {
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [1/2, 1)
    return {std::signbit(value), static_cast<std::uint64_t>(fraction * 0x1p64L), exponent - 64};
}

constexpr long double ExtendedFromParts(bool negative, std::uint64_t significand, int exponent) {
    long double value = static_cast<long double>(significand);
    if (std::is_constant_evaluated()) {
        for (; exponent > 0; --exponent) value *= 2;
        for (; exponent < 0; ++exponent) value /= 2;
    } else {
        value = std::ldexp(value, exponent);
    }
    return negative ? -value : value;
}

inline bool IsNaN(long double value) {
    return std::isnan(value);
}
inline bool IsInf(long double value) {
    return std::isinf(value);
}
inline bool IsFinite(long double value) {
    return std::isfinite(value);
}
inline long double Abs(long double value) {
    return std::fabs(value);
}
inline long double CopySign(long double magnitude, long double sign) {
    return std::copysign(magnitude, sign);
}
inline long double Trunc(long double value) {
    return std::trunc(value);
}
inline long double RoundToEven(long double value) {
    return std::nearbyint(value);
}  // the default rounding
inline long double Fmod(long double y, long double x) {
    return std::fmod(y, x);
}
inline long double Fmin(long double a, long double b) {
    return std::fmin(a, b);
}
inline long double Fmax(long double a, long double b) {
    return std::fmax(a, b);
}
inline long double Sqrt(long double value) {
    return std::sqrt(value);
}
inline long double Exp(long double value) {
    return std::exp(value);
}
inline long double Log(long double value) {
    return std::log(value);
}
inline long double Log10(long double value) {
    return std::log10(value);
}
inline long double Pow(long double base, long double exponent) {
    return std::pow(base, exponent);
}
inline long double Sin(long double value) {
    return std::sin(value);
}
inline long double Cos(long double value) {
    return std::cos(value);
}
inline long double Tan(long double value) {
    return std::tan(value);
}
inline long double Atan(long double value) {
    return std::atan(value);
}
inline long double Atan2(long double y, long double x) {
    return std::atan2(y, x);
}
inline long double Sinh(long double value) {
    return std::sinh(value);
}
inline long double Cosh(long double value) {
    return std::cosh(value);
}
inline long double Tanh(long double value) {
    return std::tanh(value);
}
inline long double Asinh(long double value) {
    return std::asinh(value);
}
inline long double Acosh(long double value) {
    return std::acosh(value);
}
inline long double Atanh(long double value) {
    return std::atanh(value);
}

#else

inline ExtendedParts PartsOf(SoftExtended value) {
    return {value.Negative(), value.Significand(), value.Exponent()};
}

constexpr SoftExtended ExtendedFromParts(bool negative, std::uint64_t significand, int exponent) {
    return SoftExtended::FromParts(negative, significand, exponent);
}

#endif

}  // namespace oskel
