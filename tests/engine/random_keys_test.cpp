#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "engine/pc_keys.h"
#include "support/machine_invariants.h"
#include "support/menu_commands.h"

namespace oskel {
namespace {

constexpr int OnKeycode = 41;
constexpr int UpArrow = -1;  // pressed through the PC keyboard

// Every key of the keyboard except ON, which closes the calculator and comes rarely.
constexpr int Keys[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 20, 21,
                        22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 36, 40, 42, 43, 44, 45, 48, 49};

class RandomKeys {
public:
    RandomKeys() { Restart(); }

    void Restart() {
        Calc.reset();
        Host = std::make_unique<HeadlessHost>();
        Calc = std::make_unique<Calculator>(*Host);
        // Every other calculator hides instead of closing, and goes on after ON; the
        // separators change with every second calculator.
        Calc->FormCreate(++Restarts % 2 == 1 ? "" : "/s");
        Calc->FormShow();
        const bool comma = Restarts % 4 >= 2;
        Calc->SetSystemDecimalSeparator(comma ? ',' : '.');
        if (comma)
            Calc->RadixMarkDot1Click();
        else
            Calc->RadixmarkComma1Click();
        BothEntryFlags = false;
    }

    // Presses one key, lets a started run take a few steps, and returns what is broken.
    std::string PressAndCheck(int key) {
        const unsigned laterKeysBefore = LaterKeysPressed;
        Press(key);
        Host->RunUntilStopped(10);
        OneKeyPressed = LaterKeysPressed == laterKeysBefore;
        Host->Messages.clear();
        // Long programs only make the test slow: inserting a step moves the lines after it.
        if (Host->Closed || State().Program.size() > 300) {
            Restart();
            return {};
        }
        return Violation();
    }

    // Presses the key when `delay` milliseconds have passed: in the middle of a message,
    // a pause, a step preview or a run, or with the next key that lets pending events run.
    void PressLater(int key, unsigned delay) {
        Host->Schedule(Host->Now() + delay, [this, key] {
            ++LaterKeysPressed;
            Press(key);
        });
    }

    const MachineState& State() const { return Calc->State(); }

private:
    void Press(int key) {
        if (key == UpArrow)
            Calc->FormKeyDown(VirtualKey::Up, false);
        else
            Calc->Click(key);
    }

    std::string Violation() {
        if (std::string broken = invariants::Violation(*Calc, *Host); !broken.empty()) return broken;
        const MachineState& s = State();
        const bool running = s.Timer1Enabled || s.OperatingMode == Running;
        const bool both = s.EntryInProgress && s.StackLiftEnabled;
        // Both flags are true only from CLx on, which starts an empty entry with X = 0
        // (after more than one key, digits may have followed it).
        if (both && !BothEntryFlags && !running && OneKeyPressed &&
            !(s.EntryText.empty() && s.Registers[0] == 0))
            return "entry in progress with stack lift";
        BothEntryFlags = both;
        return {};
    }

    std::unique_ptr<HeadlessHost> Host;
    std::unique_ptr<Calculator> Calc;
    int Restarts = 0;
    bool BothEntryFlags = false;
    unsigned LaterKeysPressed = 0;
    bool OneKeyPressed = true;
};

// Any keys whatsoever, in any mode, also keys that arrive while a message shows, a step
// is previewed or a program runs, keep the machine state consistent.
TEST(RandomKeys, KeepTheMachineStateConsistent) {
    std::mt19937 random(20240611);  // fixed: a failure can be replayed
    std::uniform_int_distribution<int> percent(0, 999);
    std::uniform_int_distribution<std::size_t> anyKey(0, std::size(Keys) - 1);
    RandomKeys calculator;
    std::deque<std::string> recentKeys;
    const auto remember = [&](std::string key) {
        recentKeys.push_back(std::move(key));
        if (recentKeys.size() > 40) recentKeys.pop_front();
    };
    int programModeKeys = 0;
    const auto press = [&](int key) {
        remember(key == UpArrow ? "Up" : std::to_string(key));
        return calculator.PressAndCheck(key);
    };
    for (int i = 0; i < 100'000; ++i) {
        const int roll = percent(random);
        std::string violation;
        if (roll < 3) {
            violation = press(OnKeycode);
        } else if (roll < 13) {
            violation = press(UpArrow);
        } else if (roll < 40) {  // P/R
            violation = press(43);
            if (violation.empty()) violation = press(31);
        } else if (roll < 100) {
            const int key = Keys[anyKey(random)];
            const unsigned delay = percent(random) + 1;
            remember(std::to_string(key) + '@' + std::to_string(delay) + "ms");
            calculator.PressLater(key, delay);
        } else {
            violation = press(Keys[anyKey(random)]);
        }
        programModeKeys += calculator.State().OperatingMode == ProgramMode;
        if (!violation.empty()) {
            std::ostringstream keys;
            for (const std::string& key : recentKeys) keys << key << ' ';
            FAIL() << violation << " after key " << i
                   << "; the last keys (k@n ms: k pressed n ms later): " << keys.str();
        }
    }
    EXPECT_GT(programModeKeys, 1000);  // program mode was exercised too
}

// Keys, menu commands and the clock moving on by any amount, in any order: input lands in
// the middle of messages, pauses, step previews, the Running flash and runs.
TEST(RandomKeys, MenuCommandsAndTimeInAnyOrderKeepTheMachineConsistent) {
    std::mt19937 random(20261213);  // fixed: a failure can be replayed
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<std::size_t> anyKey(0, std::size(Keys) - 1);
    std::uniform_int_distribution<unsigned> anyTime(0, 1500);
    const auto commands = testing::MenuCommands();
    std::uniform_int_distribution<std::size_t> anyCommand(0, commands.size() - 1);
    auto host = std::make_unique<HeadlessHost>();
    auto calc = std::make_unique<Calculator>(*host);
    const auto restart = [&] {
        calc.reset();
        host = std::make_unique<HeadlessHost>();
        host->WaitsPassAtOnce = false;
        calc = std::make_unique<Calculator>(*host);
        calc->FormCreate("/s");
        calc->FormShow();
    };
    restart();
    std::deque<std::string> recent;
    for (int i = 0; i < 30'000; ++i) {
        const int roll = percent(random);
        std::string input;
        if (roll < 55) {
            const int key = Keys[anyKey(random)];
            input = std::to_string(key);
            calc->Click(key);
        } else if (roll < 65) {
            const auto& [name, command] = commands[anyCommand(random)];
            input = name;
            command(*calc);
        } else if (roll < 70) {
            input = "P/R";
            calc->Click(43);
            calc->Click(31);
        } else {
            const unsigned time = anyTime(random);
            input = std::to_string(time) + "ms";
            host->PassTime(time);
        }
        recent.push_back(input);
        if (recent.size() > 30) recent.pop_front();
        host->Messages.clear();
        const std::string violation = invariants::Violation(*calc, *host);
        if (!violation.empty()) {
            std::ostringstream inputs;
            for (const std::string& past : recent) inputs << past << ' ';
            FAIL() << violation << " after input " << i << "; the last inputs: " << inputs.str();
        }
        if (calc->State().Program.size() > 200) restart();
    }
}

}  // namespace
}  // namespace oskel
