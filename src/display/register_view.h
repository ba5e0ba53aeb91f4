#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/machine_state.h"

namespace oskel {

// One row of an inspector window: a label and a value, either of them possibly empty.
struct ValueRow {
    std::string Label;
    std::string Value;

    bool operator==(const ValueRow&) const = default;
};

// What the stack window and the storage registers window show: the values as of the last
// display refresh (the windows lag behind a running program), each as its exponent number
// text with ten significant digits. The texts are made when a window asks for them.
class RegisterView {
public:
    void Capture(const MachineState& state, char decimalSeparator);

    // "t", "z", "y", "x", an empty row, "LSTx".
    std::vector<ValueRow> RegisterRows() const;
    // "0" to "19" (R0..R9, R.0..R.9), an empty row, "I".
    std::vector<ValueRow> MemoryRows() const;

private:
    std::string Text(double value) const;

    std::array<double, 4> Stack{};
    double LastX = 0;
    std::array<double, 21> Memory{};
    char DecimalSeparator = '.';
};

}  // namespace oskel
