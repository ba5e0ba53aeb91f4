#pragma once

#include <string>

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
    // The display as a line: each position's character, then "." for a lit point and ","
    // for point and tail; trailing blanks dropped.
    std::string Line() const {
        std::string text;
        const DisplayModel& lcd = Calc.Screen();
        for (std::size_t i = 0; i < lcd.Digits.size(); ++i) {
            text += lcd.Characters[i];
            if (lcd.Digits[i].Point) text += lcd.Digits[i].Tail ? ',' : '.';
        }
        return text.erase(text.find_last_not_of(' ') + 1);
    }

    // Runs `probe` when the virtual clock reaches `time`, while a message waits.
    template <typename Probe>
    void At(std::uint64_t time, Probe probe) {
        Host.Schedule(time, probe);
    }

    void UseRadixComma() {
        Mutable().RadixMark = ',';
        Mutable().GroupMark = '.';
    }

    MachineState& Mutable() { return Calc.State(); }
};

}  // namespace oskel::testing
