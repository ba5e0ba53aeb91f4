// Percentages, absolute value, integer and fractional part, RND.
#include "functions/decimal_rounding.h"
#include "functions/operation_support.h"

namespace oskel {

void Calculator::gPercent() {
    // Y stays: it is the base the percentage was taken of.
    ReplaceX(*this, [this](Extended x) { return Registers[1] / Extended(100) * x; });
}

void Calculator::gDeltaPercent() {
    Guarded(*this, MathError, [this] {
        LastX = Registers[0];
        const Extended base = Registers[1];
        const double result = StoreDouble(CheckedDivide(Registers[0] - base, base) * 100);
        StackDown();
        Registers[0] = result;
        EndOperation();
    });
}

void Calculator::gAbsolut() {
    ReplaceX(*this, [](Extended x) { return Abs(x); });
}

void Calculator::gInt() {
    ReplaceX(*this, [](Extended x) { return Trunc(x); });
}

void Calculator::fFrac() {
    ReplaceX(*this, [](Extended x) { return x - Trunc(x); });
}

void Calculator::gRound() {
    ReplaceX(*this, [this](Extended x) -> Extended {
        try {
            return DecimalRound(x, DisplayDigits);
        } catch (const FloatFault&) {
            return x;  // a number this large has no digits at that place to round
        }
    });
}

}  // namespace oskel
