#include "functions/power.h"

#include "functions/float_fault.h"

namespace oskel {

namespace {

// Small integral exponents multiply out, which keeps powers of small integers exact.
constexpr Extended SquaringLimit = 1024;

Extended RepeatedSquaring(Extended base, unsigned exponent) {
    Extended result = 1;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1u) result *= base;
        base *= base;
    }
    return result;
}

bool IsOddInteger(Extended value) {
    return Fmod(value, 2) != 0;
}

}  // namespace

Extended Power(Extended base, Extended exponent) {
    if (exponent == 0) return 1;
    if (base == 0) {
        if (exponent > 0) return 0;
        throw FloatFault(FloatFault::Kind::DivisionByZero);
    }
    const Extended magnitude = Abs(exponent);
    if (Trunc(exponent) != exponent) {
        if (base < 0) throw FloatFault(FloatFault::Kind::Invalid);
        return Checked(Exp(exponent * Log(base)));
    }
    Extended power = magnitude <= SquaringLimit ? RepeatedSquaring(base, static_cast<unsigned>(magnitude))
                                                : Exp(magnitude * Log(Abs(base)));
    if (base < 0 && magnitude > SquaringLimit && IsOddInteger(magnitude)) power = -power;
    // A negative power of a number whose positive power is beyond every range is 0.
    if (exponent < 0) return IsInf(power) ? Extended(0) : Checked(1 / power);
    return Checked(power);
}

}  // namespace oskel
