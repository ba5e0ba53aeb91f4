// Powers, roots and logarithms.
#include "functions/operation_support.h"
#include "functions/power.h"

namespace oskel {

void Calculator::SquareRoot() {
    GuardedReplaceX(*this, MathError, [](Extended x) { return Checked(Sqrt(x)); });
}

void Calculator::RaiseToEPower() {
    GuardedReplaceX(*this, MathError, [](Extended x) { return Exp(x); });
}

// Power multiplies integral exponents up to 1024 out, so 10^3 comes out as exactly 1000.
void Calculator::RaiseTo10Power() {
    GuardedReplaceX(*this, MessageText::TenPowerOverflow, [](Extended x) { return Power(10, x); });
}

// Y is the base and X the exponent: Y = 2 and X = 10 leave 1024 in X. The result is computed and
// rounded before StackDown runs, so a fault from Power leaves the stack as it was, with only LAST
// X already changed.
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
    GuardedReplaceX(*this, MathError, [](Extended x) { return CheckedDivide(1, x); });
}

void Calculator::gSquare() {
    ReplaceX(*this, [](Extended x) { return x * x; });
}

void Calculator::gNatLog() {
    GuardedReplaceX(*this, MathError, [](Extended x) { return Checked(Log(x)); });
}

void Calculator::gTenLog() {
    GuardedReplaceX(*this, MathError, [](Extended x) { return Checked(Log10(x)); });
}

}  // namespace oskel
