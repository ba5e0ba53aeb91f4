/*
 * Capture copies the stack, LAST X, the storage registers and the decimal separator out of a
 * machine state. Both row builders format only those copies, so they show the last captured values
 * until Capture runs again.
 */
#include "display/register_view.h"

#include "display/number_text.h"

namespace oskel {

namespace {

constexpr int ValueDigits = 10;

}  // namespace

void RegisterView::Capture(const MachineState& state, char decimalSeparator) {
    Stack = state.Registers;
    LastX = state.LastX;
    Memory = state.Memory;
    DecimalSeparator = decimalSeparator;
}

std::string RegisterView::Text(double value) const {
    return ExponentNumberText(value, ValueDigits, DecimalSeparator);
}

std::vector<ValueRow> RegisterView::RegisterRows() const {
    return {
        {"t", Text(Stack[3])}, {"z", Text(Stack[2])}, {"y", Text(Stack[1])}, {"x", Text(Stack[0])}, {"", ""},
        {"LSTx", Text(LastX)}};
}

std::vector<ValueRow> RegisterView::MemoryRows() const {
    std::vector<ValueRow> rows;
    rows.reserve(Memory.size() + 1);
    for (int index = 0; index < MemI; ++index) rows.push_back({std::to_string(index), Text(Memory[index])});
    rows.push_back({"", ""});
    rows.push_back({"I", Text(Memory[MemI])});
    return rows;
}

}  // namespace oskel
