// The elementary functions of SoftExtended. The value goes exactly into the platform's
// `long double` (the x87 format, or binary128 with more bits and a wider range), the
// library computes there, and the result is rounded once to the 64-bit significand.
#include <math.h>

#include <cmath>
#include <limits>

#include "functions/soft_extended.h"

namespace oskel {

namespace {

constexpr int PlatformDigits = std::numeric_limits<long double>::digits;
static_assert(PlatformDigits >= 64 && PlatformDigits <= 128, "the platform's long double must hold 64 bits");

long double ToPlatform(SoftExtended value) {
    switch (value.Class()) {
        case SoftExtended::Kind::Zero:
            return value.Negative() ? -0.0L : 0.0L;
        case SoftExtended::Kind::Infinite:
            return value.Negative() ? -HUGE_VALL : HUGE_VALL;
        case SoftExtended::Kind::NaN:
            return std::numeric_limits<long double>::quiet_NaN();
        case SoftExtended::Kind::Finite:
            break;
    }
    const long double magnitude = std::ldexp(static_cast<long double>(value.Significand()), value.Exponent());
    return value.Negative() ? -magnitude : magnitude;
}

}  // namespace

SoftExtended SoftExtended::FromLongDouble(long double value) {
    if (std::isnan(value)) return SoftExtended::QuietNaN();
    if (std::isinf(value)) return SoftExtended::Infinity(value < 0);
    if (value == 0) return std::signbit(value) ? -SoftExtended() : SoftExtended();
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [1/2, 1)
    // All of the fraction's digits as an integer: this scaling and conversion are exact.
    const auto digits = static_cast<unsigned __int128>(std::ldexp(fraction, PlatformDigits));
    return SoftExtended::FromWide(value < 0, digits, exponent - PlatformDigits);
}

namespace {

SoftExtended Through(long double (*function)(long double), SoftExtended value) {
    return SoftExtended::FromLongDouble(function(ToPlatform(value)));
}

}  // namespace

SoftExtended Exp(SoftExtended value) {
    return Through(::expl, value);
}
SoftExtended Log(SoftExtended value) {
    return Through(::logl, value);
}
SoftExtended Log10(SoftExtended value) {
    return Through(::log10l, value);
}
SoftExtended Pow(SoftExtended base, SoftExtended exponent) {
    return SoftExtended::FromLongDouble(::powl(ToPlatform(base), ToPlatform(exponent)));
}
SoftExtended Sin(SoftExtended value) {
    return Through(::sinl, value);
}
SoftExtended Cos(SoftExtended value) {
    return Through(::cosl, value);
}
SoftExtended Tan(SoftExtended value) {
    return Through(::tanl, value);
}
SoftExtended Atan(SoftExtended value) {
    return Through(::atanl, value);
}
SoftExtended Atan2(SoftExtended y, SoftExtended x) {
    return SoftExtended::FromLongDouble(::atan2l(ToPlatform(y), ToPlatform(x)));
}
SoftExtended Sinh(SoftExtended value) {
    return Through(::sinhl, value);
}
SoftExtended Cosh(SoftExtended value) {
    return Through(::coshl, value);
}
SoftExtended Tanh(SoftExtended value) {
    return Through(::tanhl, value);
}
SoftExtended Asinh(SoftExtended value) {
    return Through(::asinhl, value);
}
SoftExtended Acosh(SoftExtended value) {
    return Through(::acoshl, value);
}
SoftExtended Atanh(SoftExtended value) {
    return Through(::atanhl, value);
}

}  // namespace oskel
