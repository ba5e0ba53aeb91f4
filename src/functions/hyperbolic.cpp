// HYP and HYP⁻¹ with SIN, COS and TAN.
#include "functions/operation_support.h"

namespace oskel {

// The library's extended functions keep their digits for tiny arguments (sinh x ≈ x),
// and tanh stays bounded where e^x itself would overflow.
void Calculator::fHypSin() {
    ReplaceX(*this, [](Extended x) { return Sinh(x); });
}

void Calculator::fHypCos() {
    ReplaceX(*this, [](Extended x) { return Cosh(x); });
}

void Calculator::fHypTan() {
    ReplaceX(*this, [](Extended x) { return Tanh(x); });
}

void Calculator::gArcHypSin() {
    GuardedReplaceX(*this, MathError, [](Extended x) { return Asinh(x); });
}

void Calculator::gArcHypCos() {
    GuardedReplaceX(*this, MathError, [](Extended x) { return Checked(Acosh(x)); });
}

void Calculator::gArcHypTan() {
    // artanh(±1) is infinite: an error like any |X| > 1, never an infinity in X.
    GuardedReplaceX(*this, MathError, [](Extended x) { return Checked(Atanh(x)); });
}

}  // namespace oskel
