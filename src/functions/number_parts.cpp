// Percentages, absolute value, integer and fractional part, RND.
#include <cmath>

#include "functions/decimal_rounding.h"
#include "functions/operation_support.h"

namespace oskel {

void Calculator::gPercent() {
    // Y stays: it is the base the percentage was taken of.
    ReplaceX(*this, [this](long double x) { return Registers[1] / 100.0L * x; });
}

void Calculator::gDeltaPercent() {
    Guarded(*this, MathError, [this] {
        LastX = Registers[0];
        const long double base = Registers[1];
        const double result = StoreDouble(CheckedDivide(Registers[0] - base, base) * 100);
        StackDown();
        Registers[0] = result;
        EndOperation();
    });
}

void Calculator::gAbsolut() {
    ReplaceX(*this, [](long double x) { return std::fabs(x); });
}

void Calculator::gInt() {
    ReplaceX(*this, [](long double x) { return std::trunc(x); });
}

void Calculator::fFrac() {
    ReplaceX(*this, [](long double x) { return x - std::trunc(x); });
}

void Calculator::gRound() {
    ReplaceX(*this, [this](long double x) -> long double {
        try {
            return DecimalRound(x, DisplayDigits);
        } catch (const FloatFault&) {
            return x;  // a number this large has no digits at that place to round
        }
    });
}

}  // namespace oskel
