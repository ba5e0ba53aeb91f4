#pragma once

#include <string>

#include "display/screen_text.h"
#include "engine/state_access.h"
#include "support/calculator_fixture.h"

namespace oskel::testing {

// Key names for readable key sequences.
enum Key : int {
    Radix = 48,
    Chs = 16,
    Eex = 26,
    Back = 35,
    EnterKey = 36,
    PlusKey = 40,
    DivideKey = 10,
    F = 42,
    G = 43,
};

class DisplayFixture : public CalculatorFixture {
protected:
    // The display as a line: " 5.0000".
    std::string Line() const { return ScreenText(Calc.Screen()); }

    // Runs `probe` when the virtual clock reaches `time`, while a message waits.
    template <typename Probe>
    void At(std::uint64_t time, Probe probe) {
        Host.Schedule(time, probe);
    }

    void UseRadixComma() {
        Mutable().RadixMark = ',';
        Mutable().GroupMark = '.';
    }

    MachineState& Mutable() { return StateAccess::Of(Calc); }
};

}  // namespace oskel::testing
