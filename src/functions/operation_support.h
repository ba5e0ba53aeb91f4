#pragma once

#include <string>

#include "display/message_texts.h"
#include "engine/calculator.h"
#include "engine/state_access.h"
#include "functions/float_fault.h"

namespace oskel {

using MessageText::IndexError;
using MessageText::MathError;
using MessageText::StatisticsError;

// Runs `body`; a floating-point fault inside it is shown as `message` instead of leaving
// the operation, and whatever `body` had not yet stored stays as it was.
template <class Body>
void Guarded(Calculator& calculator, const std::string& message, Body body) {
    try {
        body();
    } catch (const FloatFault&) {
        calculator.Error(message);
    }
}

// A one-number function: LAST X takes X, then X takes f(X) computed in extended precision.
// A fault leaves X as it was.
template <class Function>
void ReplaceX(Calculator& calculator, Function function) {
    MachineState& state = StateAccess::Of(calculator);
    state.LastX = state.Registers[0];
    state.Registers[0] = StoreDouble(function(state.Registers[0]));
    state.EndOperation();
}

// The same under a guard that shows `message` for any fault.
template <class Function>
void GuardedReplaceX(Calculator& calculator, const std::string& message, Function function) {
    Guarded(calculator, message, [&] { ReplaceX(calculator, function); });
}

}  // namespace oskel
