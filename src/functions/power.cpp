#include "functions/power.h"

#include <cmath>

#include "functions/float_fault.h"

namespace oskel {

namespace {

// Small integral exponents multiply out, which keeps powers of small integers exact.
constexpr long double SquaringLimit = 1024;

long double RepeatedSquaring(long double base, unsigned exponent) {
    long double result = 1;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1u) result *= base;
        base *= base;
    }
    return result;
}

bool IsOddInteger(long double value) {
    return std::fmod(value, 2) != 0;
}

}  // namespace

long double Power(long double base, long double exponent) {
    if (exponent == 0) return 1;
    if (base == 0) {
        if (exponent > 0) return 0;
        throw FloatFault(FloatFault::Kind::DivisionByZero);
    }
    const long double magnitude = std::fabs(exponent);
    if (std::trunc(exponent) != exponent) {
        if (base < 0) throw FloatFault(FloatFault::Kind::Invalid);
        return Checked(std::exp(exponent * std::log(base)));
    }
    long double power = magnitude <= SquaringLimit ? RepeatedSquaring(base, static_cast<unsigned>(magnitude))
                                                   : std::exp(magnitude * std::log(std::fabs(base)));
    if (base < 0 && magnitude > SquaringLimit && IsOddInteger(magnitude)) power = -power;
    // A negative power of a number whose positive power is beyond every range is 0.
    if (exponent < 0) return std::isinf(power) ? 0.0L : Checked(1 / power);
    return Checked(power);
}

}  // namespace oskel
