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

// The library's functions under the names the core uses with either type.
// clang-format off
inline long double ExtendedFromLongDouble(long double value) { return value; }
inline bool IsNaN(long double x) { return std::isnan(x); }
inline bool IsInf(long double x) { return std::isinf(x); }
inline bool IsFinite(long double x) { return std::isfinite(x); }
inline long double Abs(long double x) { return std::fabs(x); }
inline long double CopySign(long double x, long double y) { return std::copysign(x, y); }
inline long double Trunc(long double x) { return std::trunc(x); }
inline long double RoundToEven(long double x) { return std::nearbyint(x); }
inline long double Fmod(long double x, long double y) { return std::fmod(x, y); }
inline long double Fmin(long double x, long double y) { return std::fmin(x, y); }
inline long double Fmax(long double x, long double y) { return std::fmax(x, y); }
inline long double Sqrt(long double x) { return std::sqrt(x); }
inline long double Exp(long double x) { return std::exp(x); }
inline long double Log(long double x) { return std::log(x); }
inline long double Log10(long double x) { return std::log10(x); }
inline long double Pow(long double x, long double y) { return std::pow(x, y); }
inline long double Sin(long double x) { return std::sin(x); }
inline long double Cos(long double x) { return std::cos(x); }
inline long double Tan(long double x) { return std::tan(x); }
inline long double Atan(long double x) { return std::atan(x); }
inline long double Atan2(long double x, long double y) { return std::atan2(x, y); }
inline long double Sinh(long double x) { return std::sinh(x); }
inline long double Cosh(long double x) { return std::cosh(x); }
inline long double Tanh(long double x) { return std::tanh(x); }
inline long double Asinh(long double x) { return std::asinh(x); }
inline long double Acosh(long double x) { return std::acosh(x); }
inline long double Atanh(long double x) { return std::atanh(x); }
// clang-format on

#else

inline ExtendedParts PartsOf(SoftExtended value) {
    return {value.Negative(), value.Significand(), value.Exponent()};
}

constexpr SoftExtended ExtendedFromParts(bool negative, std::uint64_t significand, int exponent) {
    return SoftExtended::FromParts(negative, significand, exponent);
}

inline SoftExtended ExtendedFromLongDouble(long double value) {
    return SoftExtended::FromLongDouble(value);
}

#endif

}  // namespace oskel
