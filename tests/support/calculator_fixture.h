#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "engine/calculator.h"
#include "engine/headless_host.h"

namespace oskel::testing {

// The tests run a second time with OSKEL_TEST_FULL_SPEED=1: programs then run at full speed.
inline bool FullSpeedTestRun() {
    const char* value = std::getenv("OSKEL_TEST_FULL_SPEED");
    return value != nullptr && std::string_view(value) == "1";
}

// A calculator on a headless host (or one that records more), as the command-line front end
// builds it.
template <class HostType = HeadlessHost>
class BasicCalculatorFixture : public ::testing::Test {
protected:
    BasicCalculatorFixture() {
        Calc.FormShow();
        if (FullSpeedTestRun()) Calc.Runatfullspeed1Click();
    }

    // Clicks the keys in order; a program run started by a key runs to its end first.
    void Press(std::initializer_list<int> keycodes) {
        for (int keycode : keycodes) {
            Calc.Click(keycode);
            Host.RunUntilStopped(1'000'000);
        }
    }

    const MachineState& State() const { return Calc.State(); }
    double X() const { return Calc.State().Registers[0]; }
    double Y() const { return Calc.State().Registers[1]; }

    HostType Host;
    Calculator Calc{Host};
};

using CalculatorFixture = BasicCalculatorFixture<>;

}  // namespace oskel::testing
