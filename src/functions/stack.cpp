// The stack moves: ENTER, R↓, R↑, x⇄y, CLx and LASTx.
#include <cfloat>
#include <cmath>
#include <utility>

#include "display/number_text.h"
#include "functions/operation_support.h"

namespace oskel {

void Calculator::Enter() {
    // ENTER rounds X to 15 digits through text, but not the copy in Y.
    const double x = Registers[0];
    Registers[3] = Registers[2];
    Registers[2] = Registers[1];
    Registers[1] = x;
    if (!std::isfinite(x)) throw FloatFault(FloatFault::Kind::Invalid);  // no text reads back as it
    EntryInProgress = false;
    StackLiftEnabled = false;
    // A whole number of at most 15 digits reads back from its text as it is (-0 as 0): the
    // common case of counters and keyed numbers needs no text.
    if (std::fabs(x) < 1e15 && x == std::trunc(x)) {
        Registers[0] = x + 0.0;
        return;
    }
    const char separator = SystemDecimalSeparator();
    const std::optional<double> rounded = ReadNumber(GeneralNumberText(x, 15, separator), separator);
    // Near the largest double the 15-digit text lies beyond it: X keeps its exact value.
    if (rounded && std::fabs(*rounded) <= DBL_MAX) Registers[0] = *rounded;
}

void Calculator::StackDown() {
    Registers[0] = Registers[1];
    Registers[1] = Registers[2];
    Registers[2] = Registers[3];
}

void Calculator::RollDown() {
    const double oldX = Registers[0];
    StackDown();
    Registers[3] = oldX;
    EndOperation();
}

void Calculator::gRollUp() {
    const double oldT = Registers[3];
    Registers[3] = Registers[2];
    Registers[2] = Registers[1];
    Registers[1] = Registers[0];
    Registers[0] = oldT;
    EndOperation();
}

void Calculator::ExchangeXY() {
    std::swap(Registers[0], Registers[1]);
    EndOperation();
}

void Calculator::gClearx() {
    // The next digit replaces the 0 through the entry path, without a push.
    Registers[0] = 0;
    EntryText.clear();
    EntryInProgress = true;
    StackLiftEnabled = true;
}

void Calculator::gLastX() {
    Enter();
    Registers[0] = LastX;
    EndOperation();
}

}  // namespace oskel
