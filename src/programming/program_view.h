#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine_state.h"

namespace oskel {

// One row of the program listing: "001-", the line as stored, its mnemonic (may be empty).
// The line is the view's own, good until its next capture: a line may be megabytes long.
struct ProgramRow {
    std::string Step;
    std::string_view Line;
    std::string_view Mnemonic;

    bool operator==(const ProgramRow&) const = default;
};

// What the program memory window shows, as of its last refresh: the lines, the current
// step, the flags and the program's name. Rows are made when the window asks for them, so
// a long program costs one copy of its lines per change, not per row shown.
class ProgramView {
public:
    // full: the program lines changed and are taken anew; otherwise only the pointer, the
    // flags and the name.
    void Capture(const MachineState& state, bool full);

    int RowCount() const { return static_cast<int>(Lines.size()); }
    ProgramRow Row(int row) const;
    // The row of the current step; -1 at step 000, where nothing is highlighted.
    int CurrentRow() const;
    // Flag k's cell of the flag strip: its digit when the flag is set, a blank when clear.
    std::string FlagCell(int flag) const;
    const std::string& ProgramName() const { return Name; }

    // The program's listing (see program_listing.h), as export writes it.
    std::string Listing() const;

private:
    std::vector<std::string> Lines;
    int Pointer = 0;
    std::array<bool, 10> Flags{};
    std::string Name;
};

}  // namespace oskel
