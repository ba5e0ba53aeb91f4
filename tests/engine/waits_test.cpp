// Input at every kind of moment: during each wait the calculator has (an error message, a
// pause, a step preview, CLEAR PREFIX, the Running flash, a pause in a run) and during a run.
// Every key and every menu command is tried at each, and so is closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "display/screen_text.h"
#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "engine/state_access.h"
#include "support/machine_invariants.h"
#include "support/menu_commands.h"
#include "support/temp_directory.h"

namespace oskel::testing {
namespace {

constexpr int F = 42, G = 43, SST = 21, GSB = 32, RS = 31, ENTER = 36, Divide = 10;
constexpr int LabelA = 11, ClearPrefix = 35;

// A moment at which input arrives, and how a fresh calculator gets there.
struct Moment {
    const char* Name;
    std::vector<std::string> Program;
    std::vector<int> Keys;
    bool ShowRunning = false;
    std::uint64_t Then = 0;  // milliseconds that pass after the keys
    bool Run = false;        // a program runs at the moment
};

const std::vector<Moment> Moments = {
    {"error message", {}, {5, ENTER, 0, Divide}, false, 300, false},
    {"pause", {}, {4, F, RS}, false, 300, false},
    {"step preview", {"2", "3"}, {SST}, false, 200, false},
    {"clear prefix", {}, {3, F, ClearPrefix}, false, 300, false},
    {"run", {"42 21 11", "1", "40", "22 11"}, {GSB, LabelA}, false, 55, true},
    {"Running flash", {"42 21 11", "1", "40", "22 11"}, {GSB, LabelA}, true, 320, true},
    {"pause in a run", {"42 21 11", "42 31", "22 11"}, {GSB, LabelA}, false, 500, true},
};

// A calculator whose waits pass only as the test moves the clock.
struct Machine {
    explicit Machine(const Moment& moment, const std::string& stateDirectory = {}) {
        Host.WaitsPassAtOnce = false;
        Calc.SetStateDirectory(stateDirectory);
        Calc.FormShow();
        StateAccess::Of(Calc).Program = moment.Program;
        if (moment.ShowRunning) Calc.ShowRunning1Click();
        for (int key : moment.Keys) Calc.Click(key);
        Host.PassTime(moment.Then);
    }
    // Lets every wait pass and ends a run, so that two machines can be compared.
    void Settle() {
        Host.LetWaitsPass();
        if (Calc.RunInProgress()) Calc.StopRun();
        Host.LetWaitsPass();
    }
    std::string Line() const { return ScreenText(Calc.Screen()); }

    HeadlessHost Host;
    Calculator Calc{Host};
};

// What two machines must agree on.
void ExpectSameMachine(const Machine& got, const Machine& expected, const std::string& what,
                       bool sameLine = true) {
    const MachineState& a = got.Calc.State();
    const MachineState& b = expected.Calc.State();
    EXPECT_EQ(a.Registers, b.Registers) << what;
    EXPECT_EQ(a.LastX, b.LastX) << what;
    EXPECT_EQ(a.Memory, b.Memory) << what;
    EXPECT_EQ(a.KeyBuffer, b.KeyBuffer) << what;
    EXPECT_EQ(a.OperatingMode, b.OperatingMode) << what;
    EXPECT_EQ(a.ProgramPointer, b.ProgramPointer) << what;
    EXPECT_EQ(a.EntryInProgress, b.EntryInProgress) << what;
    EXPECT_EQ(a.FShift, b.FShift) << what;
    EXPECT_EQ(a.GShift, b.GShift) << what;
    EXPECT_EQ(a.RadixMark, b.RadixMark) << what;
    EXPECT_TRUE(!sameLine || got.Line() == expected.Line())
        << what << ": " << got.Line() << " vs " << expected.Line();
}

void ExpectSound(const Machine& machine, const std::string& what) {
    EXPECT_EQ(invariants::Violation(machine.Calc, machine.Host), "") << what;
}

TEST(Moments, EachIsReachedAndIsWhatItSays) {
    for (const Moment& moment : Moments) {
        const Machine machine(moment);
        EXPECT_EQ(machine.Calc.RunInProgress(), moment.Run) << moment.Name;
        EXPECT_EQ(machine.Calc.Waiting(), std::string(moment.Name) != "run") << moment.Name;
        ExpectSound(machine, moment.Name);
    }
}

// During a wait a key acts as if pressed once the wait is over (an error message ends at
// once, the others first take their time); during a run the run ends before the key is
// decoded, R/S only stops, and f and g do nothing.
TEST(Moments, EveryKeyActsAsDescribed) {
    constexpr int Keys[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 20, 21,
                            22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 36, 40, 42, 43, 44, 45, 48, 49};
    for (const Moment& moment : Moments) {
        for (int key : Keys) {
            const std::string what = std::string(moment.Name) + ", key " + std::to_string(key);
            Machine got(moment);
            got.Calc.Click(key);
            ExpectSound(got, what);
            Machine expected(moment);
            if (moment.Run) {
                if (key == F || key == G) {
                    EXPECT_TRUE(got.Calc.RunInProgress()) << what;
                } else {
                    EXPECT_FALSE(got.Calc.RunInProgress() && key == RS) << what;
                    expected.Calc.StopRun();
                    if (key != RS) expected.Calc.Click(key);
                }
            } else {
                expected.Host.LetWaitsPass();
                expected.Calc.Click(key);
            }
            got.Settle();
            expected.Settle();
            // f and g end the message without a refresh of their own: the message's refresh stays.
            const bool shiftEndsMessage =
                std::string(moment.Name) == "error message" && (key == F || key == G);
            ExpectSameMachine(got, expected, what, !shiftEndsMessage);
            ExpectSound(got, what);
        }
    }
}

TEST(Moments, AKeyDuringEachWaitShowsWhatItShould) {
    const struct {
        const char* Moment;
        const char* LineAtOnce;  // right after the key 7
        const char* LineAfter;   // once every wait is over
    } cases[] = {
        {"error message", " 7", " 7"},         {"pause", " 4", " 7"}, {"step preview", " 2", " 27"},
        {"clear prefix", " 3000000000", " 7"}, {"run", " 7", " 7"},   {"Running flash", " 7", " 7"},
        {"pause in a run", " 7", " 7"},
    };
    for (const auto& c : cases) {
        const auto moment = std::find_if(Moments.begin(), Moments.end(),
                                         [&](const Moment& m) { return m.Name == std::string(c.Moment); });
        ASSERT_NE(moment, Moments.end());
        Machine machine(*moment);
        machine.Calc.Click(7);
        EXPECT_EQ(machine.Line(), c.LineAtOnce) << c.Moment;
        machine.Host.LetWaitsPass();
        EXPECT_EQ(machine.Line(), c.LineAfter) << c.Moment;
        EXPECT_FALSE(machine.Calc.RunInProgress()) << c.Moment;
    }
}

// A menu command comes after a wait, as if its time had passed, and between a run's ticks.
TEST(Moments, EveryMenuCommandIsSafeAndComesAfterTheWait) {
    auto commands = MenuCommands();
    commands.emplace_back("load", [](Calculator& c) { c.LoadProgram("/nonexistent/none.prg"); });
    commands.emplace_back("save", [](Calculator& c) { c.SaveProgram("/nonexistent/none.prg"); });
    for (const Moment& moment : Moments) {
        for (const auto& [name, command] : commands) {
            const std::string what = std::string(moment.Name) + ", " + name;
            Machine got(moment);
            command(got.Calc);
            ExpectSound(got, what);
            if (moment.Run) {
                // Between ticks: the run goes on unless the command ends it.
                const bool ends = std::string(name) == "stop" || std::string(name) == "reinit" ||
                                  std::string(name) == "paste";
                EXPECT_TRUE(ends || got.Calc.RunInProgress()) << what;
                got.Host.PassTime(2000);
                ExpectSound(got, what);
                continue;
            }
            const bool changesTheMachine =
                std::string(name) == "paste" || std::string(name) == "comma" || std::string(name) == "dot";
            EXPECT_FALSE(changesTheMachine && got.Calc.Waiting()) << what;
            Machine expected(moment);
            expected.Host.LetWaitsPass();
            command(expected.Calc);
            got.Settle();
            expected.Settle();
            ExpectSameMachine(got, expected, what);
        }
    }
}

// Closing at any moment saves the state as it stands, at once.
TEST(Moments, ClosingSavesTheStateAsItStands) {
    for (const Moment& moment : Moments) {
        const TempDirectory dir;
        Machine machine(moment, dir.Path().string());
        const MachineState before = machine.Calc.State();
        const std::uint64_t now = machine.Host.Now();
        EXPECT_TRUE(machine.Calc.FormCloseQuery()) << moment.Name;
        EXPECT_EQ(machine.Host.Now(), now) << moment.Name << ": closing waited";
        HeadlessHost host;
        Calculator reread(host);
        reread.SetStateDirectory(dir.Path().string());
        reread.FormShow();
        EXPECT_EQ(reread.State().Registers, before.Registers) << moment.Name;
        EXPECT_EQ(reread.State().Memory, before.Memory) << moment.Name;
        EXPECT_EQ(reread.State().Program, before.Program) << moment.Name;
    }
}

}  // namespace
}  // namespace oskel::testing
