// The elementary functions of SoftExtended. The value goes exactly into a wider binary
// format, the function is computed there, and the result is rounded once to 64 bits.
//
// Where long double is the x87 format (a build that tries SoftExtended on x86-64), the
// library's functions of it give the hardware type's results exactly. Where long double
// is binary128, the trigonometric functions come from the library, which is precise in
// binary128 everywhere, and the exponentials and logarithms from binary128_functions.h,
// as some C libraries compute those at double precision only. OSKEL_BINARY128_FUNCTIONS
// tries the latter on x86-64 with the compiler's __float128.
#include <math.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "functions/binary128_functions.h"
#include "functions/soft_extended.h"

namespace oskel {

namespace {

#if LDBL_MANT_DIG == 113
using Quad = long double;
#define OSKEL_OWN_EXPONENTIALS 1
#elif defined(OSKEL_BINARY128_FUNCTIONS) && defined(__SIZEOF_FLOAT128__)
using Quad = __float128;
#define OSKEL_OWN_EXPONENTIALS 1
#else
#define OSKEL_OWN_EXPONENTIALS 0
#endif

// A finite or infinite value in a binary format with at least 64 bits and the x87 range.
template <class Float>
Float ToBinary(SoftExtended value) {
    switch (value.Class()) {
        case SoftExtended::Kind::Zero:
            return value.Negative() ? -Float(0) : Float(0);
        case SoftExtended::Kind::Infinite:
            return value.Negative() ? -Float(HUGE_VAL) : Float(HUGE_VAL);
        case SoftExtended::Kind::NaN:
            return Float(NAN);
        case SoftExtended::Kind::Finite:
            break;
    }
    const Float magnitude = binary128::ScaleByPowerOfTwo(Float(value.Significand()), value.Exponent());
    return value.Negative() ? -magnitude : magnitude;
}

// Rounded once to 64 bits from a format with `digits` significant bits.
template <class Float>
SoftExtended FromBinary(Float value, int digits) {
    if (value != value) return SoftExtended::QuietNaN();
    const bool negative = value < 0 || (value == 0 && std::signbit(static_cast<double>(value)));
    const Float magnitude = negative ? -value : value;
    if (magnitude == 0) return negative ? -SoftExtended() : SoftExtended();
    if (magnitude > Float(DBL_MAX) && magnitude * 2 == magnitude) return SoftExtended::Infinity(negative);
    const auto [fraction, exponent] = binary128::Decompose(magnitude);
    // All of the fraction's digits as an integer: this scaling and conversion are exact.
    const auto bits = static_cast<unsigned __int128>(binary128::ScaleByPowerOfTwo(fraction, digits));
    return SoftExtended::FromWide(negative, bits, exponent - digits);
}

SoftExtended Through(long double (*function)(long double), SoftExtended value) {
    return SoftExtended::FromLongDouble(function(ToBinary<long double>(value)));
}

SoftExtended Through(long double (*function)(long double, long double), SoftExtended a, SoftExtended b) {
    return SoftExtended::FromLongDouble(function(ToBinary<long double>(a), ToBinary<long double>(b)));
}

#if OSKEL_OWN_EXPONENTIALS

constexpr int QuadDigits = 113;

template <class Function>
SoftExtended InBinary128(Function function, SoftExtended value) {
    return FromBinary(function(ToBinary<Quad>(value)), QuadDigits);
}

bool IsZero(SoftExtended value) {
    return value.Class() == SoftExtended::Kind::Zero;
}

SoftExtended Logarithm(SoftExtended value, Quad (*function)(Quad)) {
    if (IsNaN(value) || value < 0) return SoftExtended::QuietNaN();
    if (IsZero(value)) return SoftExtended::Infinity(true);
    if (IsInf(value)) return value;
    return InBinary128(function, value);
}

#endif

}  // namespace

SoftExtended SoftExtended::FromLongDouble(long double value) {
    return FromBinary(value, std::numeric_limits<long double>::digits);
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
    return Through(::atan2l, y, x);
}

#if OSKEL_OWN_EXPONENTIALS

SoftExtended Exp(SoftExtended value) {
    if (IsNaN(value)) return value;
    if (IsInf(value)) return value.Negative() ? SoftExtended() : value;
    return InBinary128(binary128::Exp<Quad>, value);
}

SoftExtended Log(SoftExtended value) {
    return Logarithm(value, binary128::Log<Quad>);
}

SoftExtended Log10(SoftExtended value) {
    return Logarithm(value, binary128::Log10<Quad>);
}

SoftExtended Pow(SoftExtended base, SoftExtended exponent) {
    // Powers of finite positive bases; the library knows the rules of all the others.
    if (!IsFinite(base) || !IsFinite(exponent) || !(base > 0)) return Through(::powl, base, exponent);
    return FromBinary(binary128::Pow(ToBinary<Quad>(base), ToBinary<Quad>(exponent)), QuadDigits);
}

SoftExtended Sinh(SoftExtended value) {
    if (!IsFinite(value) || IsZero(value)) return value;
    return InBinary128(binary128::Sinh<Quad>, value);
}

SoftExtended Cosh(SoftExtended value) {
    if (!IsFinite(value)) return Abs(value);
    return InBinary128(binary128::Cosh<Quad>, value);
}

SoftExtended Tanh(SoftExtended value) {
    if (IsNaN(value) || IsZero(value)) return value;
    if (IsInf(value)) return value.Negative() ? -1 : 1;
    return InBinary128(binary128::Tanh<Quad>, value);
}

SoftExtended Asinh(SoftExtended value) {
    if (!IsFinite(value) || IsZero(value)) return value;
    return InBinary128(binary128::Asinh<Quad>, value);
}

SoftExtended Acosh(SoftExtended value) {
    if (IsNaN(value) || value < 1) return SoftExtended::QuietNaN();
    if (IsInf(value)) return value;
    return InBinary128(binary128::Acosh<Quad>, value);
}

SoftExtended Atanh(SoftExtended value) {
    if (IsNaN(value) || Abs(value) > 1) return SoftExtended::QuietNaN();
    if (IsZero(value)) return value;
    if (Abs(value) == 1) return SoftExtended::Infinity(value.Negative());
    return InBinary128(binary128::Atanh<Quad>, value);
}

#else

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
    return Through(::powl, base, exponent);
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

#endif

}  // namespace oskel
