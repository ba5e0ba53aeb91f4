#pragma once

namespace oskel {

// The index register read as a loop counter nnnnn.xxxyy: the comparison value xxx and the
// step size yy (00 counts as 1), taken from the digits of its 15-digit number text.
struct LoopCounter {
    int Limit = 0;
    int Step = 1;
};

LoopCounter ReadLoopCounter(double counter, char decimalSeparator);

}  // namespace oskel
