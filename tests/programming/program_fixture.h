#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/state_access.h"
#include "support/calculator_fixture.h"

namespace oskel::testing {

// B: I = X, R0 = 0, GSB 1, RCL 0. Subroutine 1 adds I to R0, counts I down and calls itself
// until I is zero, so it nests X + 1 levels deep and leaves the sum of 0..X in X.
inline const std::vector<std::string> RecursiveSumProgram{
    "42 21 12", "44 25", "0",     "44 0",    "32 1", "45 0",     "43 32", "42 21 1",
    "45 25",    "43 40", "43 32", "44 40 0", "1",    "44 30 25", "32 1",  "43 32"};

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
        StateAccess::Of(Calc).ProgramPointer = 0;
    }

    // Full speed is on in the second run of the tests (OSKEL_TEST_FULL_SPEED=1); tests of
    // either speed's own timing choose it.
    void SetFullSpeed(bool full) {
        if (State().RunAtFullSpeed != full) Calc.Runatfullspeed1Click();
    }
    void SetProgram(std::vector<std::string> lines) { StateAccess::Of(Calc).Program = std::move(lines); }
    MachineState& Mutable() { return StateAccess::Of(Calc); }
    int Pointer() const { return State().ProgramPointer; }
    const std::vector<std::string>& Program() const { return State().Program; }

    // The display as a line of text: each digit's character, then "." for a lit point and
    // "," for point and tail; trailing blanks dropped.
    std::string DisplayLine() const {
        std::string text;
        for (std::size_t i = 0; i < Calc.Screen().Digits.size(); ++i) {
            const char character = Calc.Screen().Characters[i];
            text += character == '\0' ? ' ' : character;
            const DigitState& digit = Calc.Screen().Digits[i];
            if (digit.Point) text += digit.Tail ? ',' : '.';
        }
        return text.erase(text.find_last_not_of(' ') + 1);
    }

    bool Shown(const std::string& message) const {
        for (const std::string& shown : Host.Messages) {
            if (shown == message) return true;
        }
        return false;
    }
};

}  // namespace oskel::testing
