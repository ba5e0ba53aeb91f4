// HYP and HYP⁻¹ with SIN, COS and TAN.
#include <cmath>

#include "functions/operation_support.h"

namespace oskel {

// The library's extended functions keep their digits for tiny arguments (sinh x ≈ x),
// and tanh stays bounded where e^x itself would overflow.
void Calculator::fHypSin() {
    ReplaceX(*this, [](long double x) { return std::sinh(x); });
}

void Calculator::fHypCos() {
    ReplaceX(*this, [](long double x) { return std::cosh(x); });
}

void Calculator::fHypTan() {
    ReplaceX(*this, [](long double x) { return std::tanh(x); });
}

void Calculator::gArcHypSin() {
    GuardedReplaceX(*this, MathError, [](long double x) { return std::asinh(x); });
}

void Calculator::gArcHypCos() {
    GuardedReplaceX(*this, MathError, [](long double x) { return Checked(std::acosh(x)); });
}

void Calculator::gArcHypTan() {
    // artanh(±1) is infinite: an error like any |X| > 1, never an infinity in X.
    GuardedReplaceX(*this, MathError, [](long double x) { return Checked(std::atanh(x)); });
}

}  // namespace oskel
