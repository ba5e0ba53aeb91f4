#include "programming/program_view.h"

#include "display/mnemonic_table.h"
#include "display/step_display_table.h"

namespace oskel {

void ProgramView::Capture(const MachineState& state, bool full) {
    if (full || Lines.size() != state.Program.size()) Lines = state.Program;
    Pointer = state.ProgramPointer;
    Flags = state.Flags;
    Name = state.ProgramName;
}

ProgramRow ProgramView::Row(int row) const {
    const std::string& line = Lines.at(static_cast<std::size_t>(row));
    return {StepNumber(row + 1) + "-", line, Mnemonic(line)};
}

int ProgramView::CurrentRow() const {
    return Pointer >= 1 && Pointer <= RowCount() ? Pointer - 1 : -1;
}

std::string ProgramView::FlagCell(int flag) const {
    return Flags.at(static_cast<std::size_t>(flag)) ? std::to_string(flag) : " ";
}

std::string ProgramView::Listing() const {
    std::string text;
    for (int row = 0; row < RowCount(); ++row) {
        const ProgramRow step = Row(row);
        ((text += step.Step) += ' ') += step.Line;
        if (!step.Mnemonic.empty()) (text += "    ") += step.Mnemonic;
        // A mnemonic may end in a blank; a listing line does not.
        text.erase(text.find_last_not_of(' ') + 1);
        text += '\n';
    }
    return text;
}

}  // namespace oskel
