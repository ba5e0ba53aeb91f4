#include "functions/soft_extended.h"

#include <bit>
#include <cmath>

namespace oskel {

namespace {

using Wide = unsigned __int128;

SoftExtended SignedZero(bool negative) {
    return negative ? -SoftExtended() : SoftExtended();
}

// The largest r with r² ≤ value, digit by digit, and what is left over.
struct IntegerRoot {
    Wide Root = 0;
    Wide Remainder = 0;
};

IntegerRoot SquareRoot(Wide value) {
    Wide root = 0;
    for (Wide bit = Wide{1} << 126; bit != 0; bit >>= 2) {
        if (value >= root + bit) {
            value -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return {root, value};
}

}  // namespace

SoftExtended::SoftExtended(double value) {
    if (std::isnan(value)) {
        KindValue = Kind::NaN;
        return;
    }
    NegativeSign = std::signbit(value);
    if (value == 0) return;
    if (std::isinf(value)) {
        KindValue = Kind::Infinite;
        return;
    }
    KindValue = Kind::Finite;
    double magnitude = std::fabs(value);
    // Magnitudes from 2^-63 to 2^63, nearly all a calculator sees, are scaled by powers of two
    // into [2^63, 2^64), where a double is a whole number, without a call to frexp.
    int scale = 0;
    if (magnitude < 1 && magnitude >= 0x1p-63) {
        magnitude *= 0x1p63;
        scale = 63;
    }
    if (magnitude >= 1 && magnitude < 0x1p63) {
        const int shift = std::countl_zero(static_cast<std::uint64_t>(magnitude));
        SignificandBits =
            static_cast<std::uint64_t>(magnitude * static_cast<double>(std::uint64_t{1} << shift));
        ExponentValue = -shift - scale;
        return;
    }
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // in [1/2, 1)
    SignificandBits = static_cast<std::uint64_t>(fraction * 0x1p64);
    ExponentValue = exponent - 64;
}

SoftExtended::operator double() const {
    const double sign = NegativeSign ? -1.0 : 1.0;
    switch (KindValue) {
        case Kind::Zero:
            return sign * 0.0;
        case Kind::Infinite:
            return sign * std::numeric_limits<double>::infinity();
        case Kind::NaN:
            return std::numeric_limits<double>::quiet_NaN();
        case Kind::Finite:
            break;
    }
    // Where every result is a normal double, converting the significand rounds it once (to
    // nearest, ties to even) and the power of two scales it exactly, or overflows to infinity.
    constexpr int LowestNormalExponent = -1022 - 63;  // 2^63 × 2^this is the least normal double
    if (ExponentValue >= LowestNormalExponent)
        return sign * std::ldexp(static_cast<double>(SignificandBits), ExponentValue);
    const RoundedMagnitude rounded = RoundToFormat(DoubleFormat, SignificandBits, ExponentValue, false);
    if (rounded.Overflow) return sign * std::numeric_limits<double>::infinity();
    // Below 2^53 and within the double's exponents: both steps are exact.
    return sign * std::ldexp(static_cast<double>(rounded.Significand), rounded.Exponent);
}

bool IsNaN(SoftExtended value) {
    return value.Class() == SoftExtended::Kind::NaN;
}

bool IsInf(SoftExtended value) {
    return value.Class() == SoftExtended::Kind::Infinite;
}

bool IsFinite(SoftExtended value) {
    return value.Class() == SoftExtended::Kind::Zero || value.Class() == SoftExtended::Kind::Finite;
}

SoftExtended Abs(SoftExtended value) {
    return value.Negative() ? -value : value;
}

SoftExtended CopySign(SoftExtended magnitude, SoftExtended sign) {
    return magnitude.Negative() == sign.Negative() ? magnitude : -magnitude;
}

SoftExtended Trunc(SoftExtended value) {
    if (value.Class() != SoftExtended::Kind::Finite || value.Exponent() >= 0) return value;
    if (value.Exponent() <= -64) return SignedZero(value.Negative());
    const int fractionBits = -value.Exponent();
    const std::uint64_t whole = value.Significand() >> fractionBits << fractionBits;
    return SoftExtended::FromParts(value.Negative(), whole, value.Exponent());
}

SoftExtended RoundToEven(SoftExtended value) {
    if (value.Class() != SoftExtended::Kind::Finite || value.Exponent() >= 0) return value;
    // Rounding in a format whose smallest step is 1 keeps the integral part.
    constexpr BinaryFormat Integral{64, 0, ExtendedFormat.LimitExponent};
    const RoundedMagnitude rounded = RoundToFormat(Integral, value.Significand(), value.Exponent(), false);
    return SoftExtended::FromParts(value.Negative(), rounded.Significand, rounded.Exponent);
}

SoftExtended Fmod(SoftExtended y, SoftExtended x) {
    if (IsNaN(y) || IsNaN(x) || IsInf(y) || x.Class() == SoftExtended::Kind::Zero)
        return SoftExtended::QuietNaN();
    if (IsInf(x) || y.Class() == SoftExtended::Kind::Zero) return y;
    if (Abs(y) < Abs(x)) return y;
    // |y| = Sy × 2^ey and |x| = Sx × 2^ex with ey ≥ ex: the remainder of Sy × 2^(ey − ex)
    // by Sx, built up 64 doublings at a time, times 2^ex.
    const std::uint64_t divisor = x.Significand();
    Wide remainder = y.Significand() % divisor;
    for (int doublings = y.Exponent() - x.Exponent(); doublings > 0;) {
        const int step = doublings < 64 ? doublings : 64;
        remainder = (remainder << step) % divisor;
        doublings -= step;
    }
    return SoftExtended::FromParts(y.Negative(), static_cast<std::uint64_t>(remainder), x.Exponent());
}

SoftExtended Fmin(SoftExtended a, SoftExtended b) {
    if (IsNaN(a)) return b;
    return b < a ? b : a;
}

SoftExtended Fmax(SoftExtended a, SoftExtended b) {
    if (IsNaN(a)) return b;
    return b > a ? b : a;
}

SoftExtended Sqrt(SoftExtended value) {
    if (value.Class() == SoftExtended::Kind::NaN || value.Class() == SoftExtended::Kind::Zero) return value;
    if (value.Negative()) return SoftExtended::QuietNaN();
    if (IsInf(value)) return value;
    // value = S × 2^e. With S × 2^k in [2^126, 2^128) and e − k even, the root of that
    // integer has 64 bits; a square root never falls halfway, so the remainder decides.
    const int shift = (value.Exponent() - 63) % 2 == 0 ? 63 : 64;
    const IntegerRoot root = SquareRoot(Wide{value.Significand()} << shift);
    const bool up = root.Remainder > root.Root;
    const Wide rounded = root.Root + (up ? 1 : 0);
    const int exponent = (value.Exponent() - shift) / 2;
    if (rounded >> 64 != 0) return SoftExtended::FromParts(false, std::uint64_t{1} << 63, exponent + 1);
    return SoftExtended::FromParts(false, static_cast<std::uint64_t>(rounded), exponent);
}

}  // namespace oskel
