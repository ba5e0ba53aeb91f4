#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/calculator_fixture.h"

namespace oskel::testing {

// A calculator for program tests: keys given as keycode strings ("42 21 11"), program
// memory and registers set directly.
class ProgramFixture : public CalculatorFixture {
protected:
    // Clicks every keycode of every string; a run started by a key runs to its end first.
    void Keys(std::initializer_list<std::string_view> sequences) {
        for (std::string_view sequence : sequences) {
            std::istringstream codes{std::string(sequence)};
            for (int keycode; codes >> keycode;) {
                Calc.Click(keycode);
                Host.RunUntilStopped(10'000'000);
            }
        }
    }

    // Keys the steps in program mode and returns to run mode with the pointer on step 000.
    void KeyProgram(std::initializer_list<std::string_view> steps) {
        Keys({"43 31"});
        Keys(steps);
        Keys({"43 31"});
        Calc.State().ProgramPointer = 0;
    }

    void SetProgram(std::vector<std::string> lines) { Calc.State().Program = std::move(lines); }
    MachineState& Mutable() { return Calc.State(); }
    int Pointer() const { return State().ProgramPointer; }
    const std::vector<std::string>& Program() const { return State().Program; }

    bool Shown(const std::string& message) const {
        for (const std::string& shown : Host.Messages) {
            if (shown == message) return true;
        }
        return false;
    }
};

}  // namespace oskel::testing
