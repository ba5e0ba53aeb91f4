// SIN, COS, TAN, their inverses and the angle modes.
#include <cmath>

#include "functions/angles.h"
#include "functions/decimal_rounding.h"
#include "functions/operation_support.h"

namespace oskel {

namespace {

// In DEG and GRAD mode the value is rounded to 10 places, so that SIN 30 is exactly 0.5.
constexpr int DegreePlaces = 10;

template <class Function>
long double OfAngle(const MachineState& state, long double angle, Function function) {
    const long double value = function(ReducedToRadians(angle, state));
    return IsRadianMode(state) ? value : DecimalRound(value, DegreePlaces);
}

long double Sine(long double radians) {
    return std::sin(radians);
}
long double Cosine(long double radians) {
    return std::cos(radians);
}
long double Tangent(long double radians) {
    return std::tan(radians);
}

// An inverse function's value is rounded to a double in radians before it is converted.
long double AsAngle(const MachineState& state, long double radians) {
    return FromRadians(StoreDouble(radians), state);
}

// √(1 − x²) as (1 − x)(1 + x), which keeps its digits for x near ±1; NaN beyond.
long double CosineOfArcSine(long double x) {
    return std::sqrt((1 - x) * (1 + x));
}

}  // namespace

void Calculator::Sinus() {
    ReplaceX(*this, [this](long double x) { return OfAngle(*this, x, Sine); });
}

void Calculator::Cosinus() {
    ReplaceX(*this, [this](long double x) { return OfAngle(*this, x, Cosine); });
}

void Calculator::Tangens() {
    // Near 90° the tangent has too many digits for the 10-place rounding: "  Error 0  ".
    GuardedReplaceX(*this, MathError, [this](long double x) { return OfAngle(*this, x, Tangent); });
}

void Calculator::gArcSin() {
    GuardedReplaceX(*this, MathError, [this](long double x) {
        return AsAngle(*this, Checked(std::atan2(x, Checked(CosineOfArcSine(x)))));
    });
}

void Calculator::gArcCos() {
    GuardedReplaceX(*this, MathError, [this](long double x) {
        return AsAngle(*this, Checked(std::atan2(Checked(CosineOfArcSine(x)), x)));
    });
}

void Calculator::gArcTan() {
    ReplaceX(*this, [this](long double x) { return AsAngle(*this, std::atan(x)); });
}

void Calculator::gDeg() {
    Degs = true;
    Rads = false;
    Grads = false;
}

void Calculator::gRad() {
    Degs = false;
    Rads = true;
    Grads = false;
}

void Calculator::gGRD() {
    Degs = false;
    Rads = false;
    Grads = true;
}

}  // namespace oskel
