// Powers, roots and logarithms.
#include <cmath>

#include "functions/operation_support.h"
#include "functions/power.h"

namespace oskel {

void Calculator::SquareRoot() {
    GuardedReplaceX(*this, MathError, [](long double x) { return Checked(std::sqrt(x)); });
}

void Calculator::RaiseToEPower() {
    GuardedReplaceX(*this, MathError, [](long double x) { return std::exp(x); });
}

void Calculator::RaiseTo10Power() {
    GuardedReplaceX(*this, MessageText::TenPowerOverflow, [](long double x) { return Power(10, x); });
}

void Calculator::RaiseToNPower() {
    Guarded(*this, MathError, [this] {
        LastX = Registers[0];
        const double result = StoreDouble(Power(Registers[1], Registers[0]));
        StackDown();
        Registers[0] = result;
        EndOperation();
    });
}

void Calculator::Reciproke() {
    GuardedReplaceX(*this, MathError, [](long double x) { return CheckedDivide(1, x); });
}

void Calculator::gSquare() {
    ReplaceX(*this, [](long double x) { return x * x; });
}

void Calculator::gNatLog() {
    GuardedReplaceX(*this, MathError, [](long double x) { return Checked(std::log(x)); });
}

void Calculator::gTenLog() {
    GuardedReplaceX(*this, MathError, [](long double x) { return Checked(std::log10(x)); });
}

}  // namespace oskel
