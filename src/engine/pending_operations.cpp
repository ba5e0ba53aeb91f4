// Operations not built yet: each reports itself instead of doing nothing.
#include "engine/calculator.h"

namespace oskel {

// Each method below passes its own name to PendingOperation, so the report tells which entry point
// was reached.
void Calculator::Click(int) {
    PendingOperation("Click");
}

void Calculator::Frame21tb1Click(int) {
    PendingOperation("Frame21tb1Click");
}

void Calculator::Frame21tb8Click() {
    PendingOperation("Frame21tb8Click");
}

void Calculator::Frame21tb12Click() {
    PendingOperation("Frame21tb12Click");
}

void Calculator::SetFShift(bool) {
    PendingOperation("SetFShift");
}

void Calculator::SetGShift(bool) {
    PendingOperation("SetGShift");
}

void Calculator::SetNoShift() {
    PendingOperation("SetNoShift");
}

void Calculator::Execute(int) {
    PendingOperation("Execute");
}

}  // namespace oskel
