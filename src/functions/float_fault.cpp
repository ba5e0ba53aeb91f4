/*
 * Checks computed values and raises a FloatFault when one is NaN, infinite, beyond the double
 * range or outside the signed 64-bit integer range. Each fault's message follows from its kind.
 */
#include "functions/float_fault.h"

#include <cfloat>
#include <cmath>

namespace oskel {

namespace {

const char* FaultMessage(FloatFault::Kind kind) {
    switch (kind) {
        case FloatFault::Kind::Overflow:
            return "Floating point overflow";
        case FloatFault::Kind::DivisionByZero:
            return "Floating point division by zero";
        case FloatFault::Kind::Invalid:
            // Invalid leaves the switch so that it shares the fallback text below.
            break;
    }
    return "Invalid floating point operation";
}

}  // namespace

FloatFault::FloatFault(Kind kind) : std::runtime_error(FaultMessage(kind)), KindValue(kind) {}

Extended Checked(Extended value) {
    if (IsNaN(value)) throw FloatFault(FloatFault::Kind::Invalid);
    if (IsInf(value)) throw FloatFault(FloatFault::Kind::Overflow);
    return value;
}

double StoreDouble(Extended value) {
    const double stored = static_cast<double>(Checked(value));
    // A finite extended value beyond the double range, such as 1e400, becomes infinite only at
    // this cast.
    if (std::isinf(stored)) throw FloatFault(FloatFault::Kind::Overflow);
    return stored;
}

Extended CheckedDivide(Extended y, Extended x) {
    if (x == 0) {
        const bool noQuotient = y == 0 || IsNaN(y);  // 0 ÷ 0
        throw FloatFault(noQuotient ? FloatFault::Kind::Invalid : FloatFault::Kind::DivisionByZero);
    }
    return Checked(y / x);
}

std::int64_t CheckedRoundToInt64(Extended value) {
    // 2^63 itself is out of range, -2^63 is not; NaN fails both comparisons.
    const Extended Limit = 0x1p63;
    if (!(value >= -Limit && value < Limit)) throw FloatFault(FloatFault::Kind::Invalid);
    const Extended rounded = RoundToEven(value);  // the default rounding: ties to even
    // A value just below 2^63 can round up to 2^63: 2^63 − 0.5 is a tie and goes to the even 2^63.
    // So the range is checked again after rounding.
    if (rounded >= Limit) throw FloatFault(FloatFault::Kind::Invalid);
    return static_cast<std::int64_t>(rounded);
}

std::int64_t CheckedTruncToInt64(Extended value) {
    return CheckedRoundToInt64(Trunc(value));
}

}  // namespace oskel
