// Bytes as a state file: read at start-up, saved, and read back by a second calculator,
// which must have the same state; a third round must change nothing at all.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "engine/same_number.h"
#include "fuzz_support.h"
#include "persistence/state_file.h"
#include "support/machine_invariants.h"

namespace {

using namespace oskel;

const fuzz::ScratchDirectory Scratch;

struct Machine {
    Machine() {
        Calc.SetStateDirectory(Scratch.Path.string());
        Calc.FormShow();
    }
    const MachineState& State() const { return Calc.State(); }
    HeadlessHost Host;
    Calculator Calc{Host};
};

bool SameNumber(double a, double b, bool exact) {
    if (exact) return oskel::SameNumber(a, b);
    // The file keeps 15 significant digits: a number read from any text comes back within them.
    const double scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= scale * 1e-14 || std::abs(a - b) <= 1e-300;
}

// A line end inside a value is written as a blank, so that the file keeps its lines.
std::string AsWritten(std::string value) {
    std::replace(value.begin(), value.end(), '\r', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    return value;
}

// The items the state file keeps; numbers exactly, or to the 15 digits it writes.
std::string Difference(const MachineState& a, const MachineState& b, bool exact) {
    if (a.UserMode != b.UserMode || a.Degs != b.Degs || a.Rads != b.Rads || a.Grads != b.Grads)
        return "modes";
    if (a.DisplayMode != b.DisplayMode || a.DisplayDigits != b.DisplayDigits) return "display format";
    if (a.RadixMark != b.RadixMark || a.GroupMark != b.GroupMark) return "radix mark";
    if (a.Flags != b.Flags) return "flags";
    for (std::size_t i = 0; i < a.Memory.size(); ++i)
        if (!SameNumber(a.Memory[i], b.Memory[i], exact)) return "memory " + std::to_string(i);
    for (std::size_t i = 0; i < a.Registers.size(); ++i)
        if (!SameNumber(a.Registers[i], b.Registers[i], exact)) return "register " + std::to_string(i);
    if (!SameNumber(a.LastX, b.LastX, exact)) return "LastX";
    if (!std::equal(
            a.Program.begin(), a.Program.end(), b.Program.begin(), b.Program.end(),
            [exact](const std::string& x, const std::string& y) { return (exact ? x : AsWritten(x)) == y; }))
        return "program";
    if (a.ProgramPointer != b.ProgramPointer) return "program pointer";
    if ((exact ? a.ProgramName : AsWritten(a.ProgramName)) != b.ProgramName) return "program name";
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteBytes(Scratch.Path / StateFileName, data, size);
    Machine first;
    fuzz::Require(invariants::SettingsViolation(first.State()));
    if (!first.Calc.SaveOskel()) fuzz::Fail("the state could not be saved");
    Machine second;
    if (const std::string difference = Difference(first.State(), second.State(), false); !difference.empty())
        fuzz::Fail("read back: " + difference);
    if (!second.Calc.SaveOskel()) fuzz::Fail("the state could not be saved again");
    Machine third;
    if (const std::string difference = Difference(second.State(), third.State(), true); !difference.empty())
        fuzz::Fail("read back again: " + difference);
    return 0;
}
