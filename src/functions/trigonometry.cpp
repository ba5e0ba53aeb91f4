// SIN, COS, TAN, their inverses and the angle modes.
#include "functions/angles.h"
#include "functions/decimal_rounding.h"
#include "functions/operation_support.h"

namespace oskel {

namespace {

// In DEG and GRAD mode the value is rounded to 10 places, so that SIN 30 is exactly 0.5.
constexpr int DegreePlaces = 10;

template <class Function>
Extended OfAngle(const MachineState& state, Extended angle, Function function) {
    const Extended value = function(ReducedToRadians(angle, state));
    return IsRadianMode(state) ? value : DecimalRound(value, DegreePlaces);
}

Extended Sine(Extended radians) {
    return Sin(radians);
}
Extended Cosine(Extended radians) {
    return Cos(radians);
}
Extended Tangent(Extended radians) {
    return Tan(radians);
}

// An inverse function's value is rounded to a double in radians before it is converted.
Extended AsAngle(const MachineState& state, Extended radians) {
    return FromRadians(StoreDouble(radians), state);
}

// √(1 − x²) as (1 − x)(1 + x), which keeps its digits for x near ±1; NaN beyond.
Extended CosineOfArcSine(Extended x) {
    return Sqrt((1 - x) * (1 + x));
}

}  // namespace

void Calculator::Sinus() {
    ReplaceX(*this, [this](Extended x) { return OfAngle(*this, x, Sine); });
}

void Calculator::Cosinus() {
    ReplaceX(*this, [this](Extended x) { return OfAngle(*this, x, Cosine); });
}

void Calculator::Tangens() {
    // Near 90° the tangent has too many digits for the 10-place rounding: "  Error 0  ".
    GuardedReplaceX(*this, MathError, [this](Extended x) { return OfAngle(*this, x, Tangent); });
}

void Calculator::gArcSin() {
    GuardedReplaceX(*this, MathError, [this](Extended x) {
        return AsAngle(*this, Checked(Atan2(x, Checked(CosineOfArcSine(x)))));
    });
}

void Calculator::gArcCos() {
    GuardedReplaceX(*this, MathError, [this](Extended x) {
        return AsAngle(*this, Checked(Atan2(Checked(CosineOfArcSine(x)), x)));
    });
}

void Calculator::gArcTan() {
    ReplaceX(*this, [this](Extended x) { return AsAngle(*this, Atan(x)); });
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
