// The four basic operations on Y and X.
#include "functions/operation_support.h"

namespace oskel {

namespace {

// Y op X: LAST X takes X, and the result is complete before the stack drops, so that
// a fault leaves the stack as it was.
template <class Operation>
void Combine(Calculator& calculator, Operation operation) {
    MachineState& state = StateAccess::Of(calculator);
    state.LastX = state.Registers[0];
    const double result = StoreDouble(operation(state.Registers[1], state.Registers[0]));
    calculator.StackDown();
    state.Registers[0] = result;
    state.EndOperation();
}

}  // namespace

void Calculator::Plus() {
    Combine(*this, [](Extended y, Extended x) { return y + x; });
}

void Calculator::Minus() {
    Combine(*this, [](Extended y, Extended x) { return y - x; });
}

void Calculator::Multiply() {
    Combine(*this, [](Extended y, Extended x) { return y * x; });
}

void Calculator::Divide() {
    Guarded(*this, MathError, [this] { Combine(*this, CheckedDivide); });
}

}  // namespace oskel
