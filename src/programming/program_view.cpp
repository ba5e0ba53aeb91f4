/*
 * Holds a copy of what the program memory window shows, refreshed by Capture, and builds each row
 * from that copy only when asked.
 */
#include "programming/program_view.h"

#include "display/mnemonic_table.h"
#include "display/program_listing.h"
#include "display/step_display_table.h"
#include "engine/short_text.h"

namespace oskel {

void ProgramView::Capture(const MachineState& state, bool full) {
    // A change in line count forces a full copy even when full is false, so RowCount matches the
    // machine's program.
    if (full || Lines.size() != state.Program.size()) Lines = state.Program;
    Pointer = state.ProgramPointer;
    Flags = state.Flags;
    if (!SameText(Name, state.ProgramName)) Name = state.ProgramName;  // a run leaves it as it is
}

ProgramRow ProgramView::Row(int row) const {
    const std::string& line = Lines.at(static_cast<std::size_t>(row));
    return {StepNumber(row + 1) + "-", line, Mnemonic(line)};
}

int ProgramView::CurrentRow() const {
    // Step n sits in row n-1: pointer 3 gives row 2, and pointer 0 or past the last line gives -1.
    return Pointer >= 1 && Pointer <= RowCount() ? Pointer - 1 : -1;
}

std::string ProgramView::FlagCell(int flag) const {
    return Flags.at(static_cast<std::size_t>(flag)) ? std::to_string(flag) : " ";
}

std::string ProgramView::Listing() const {
    return ProgramListing(Lines, Name);
}

}  // namespace oskel
