// Programs run at full speed: many lines a tick, yet keys, pauses, errors and the program
// window behave as they do at one line a tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "program_fixture.h"

namespace oskel::testing {
namespace {

using Lines = std::vector<std::string>;

// LBL A, DSE, GTO A: two lines a pass until I counts down to 0, then past the end.
const Lines CountDown{"42 21 11", "42 5", "22 11"};
// LBL A, 1, +, GTO A: counts until a key stops it; between the 1 and the + the count is in Y.
const Lines Counter{"42 21 11", "1", "40", "22 11"};

// A calculator on a host of the test's own, shown, at full speed, holding the program.
void ShowAtFullSpeed(Calculator& calc, const Lines& program) {
    calc.FormShow();
    calc.Runatfullspeed1Click();
    StateAccess::Of(calc).Program = program;
}

class FullSpeedTest : public ProgramFixture {
protected:
    // Runs the program from the top to its end; the ticks it took.
    std::uint64_t RunToEnd() {
        Calc.Click(31);
        return Host.RunUntilStopped(1'000'000);
    }
    void ClickAt(std::uint64_t time, int keycode) {
        Host.Schedule(time, [this, keycode] { Calc.Click(keycode); });
    }
};

TEST_F(FullSpeedTest, LongLoopTakesATickInsteadOfALineATick) {
    SetProgram(CountDown);
    SetFullSpeed(false);
    Mutable().Memory[MemI] = 1000;
    EXPECT_EQ(RunToEnd(), 2002u) << "2,000 lines, a tick that finds no line, one that ends the run";
    SetFullSpeed(true);
    Mutable().Memory[MemI] = 1000;
    EXPECT_LT(RunToEnd(), 10u) << "hundreds of lines a tick";
    EXPECT_EQ(State().Memory[MemI], 0);
    EXPECT_EQ(Pointer(), 3);
    EXPECT_FALSE(Calc.RunInProgress());
    EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(FullSpeedTest, TickEndsAfterItsLinesEvenWhenTheClockStandsStill) {
    struct StoppedClockHost : HeadlessHost {
        std::uint64_t PerformanceCounter() override { return 0; }
    } host;
    Calculator calc(host);
    ShowAtFullSpeed(calc, Counter);
    calc.Click(31);
    EXPECT_EQ(host.RunUntilStopped(1), 1u);
    EXPECT_TRUE(calc.RunInProgress());
    EXPECT_GT(std::max(calc.State().Registers[0], calc.State().Registers[1]), 1000) << "far more than a line";
    calc.Click(31);
    EXPECT_FALSE(calc.RunInProgress());
}

TEST_F(FullSpeedTest, KeyStopsTheRunBeforeItActs) {
    SetProgram(Counter);
    SetFullSpeed(true);
    std::array<double, 4> beforeTheKey{};
    Host.Schedule(300, [&] { beforeTheKey = State().Registers; });
    ClickAt(300, 36);  // ENTER
    Keys({"31"});
    EXPECT_FALSE(Calc.RunInProgress());
    EXPECT_EQ(State().OperatingMode, RunMode);
    EXPECT_GT(std::max(beforeTheKey[0], beforeTheKey[1]), 1000);
    // ENTER acted on the stack as the run left it, no line after it.
    EXPECT_EQ(X(), beforeTheKey[0]);
    EXPECT_EQ(Y(), beforeTheKey[0]);
    EXPECT_EQ(State().Registers[2], beforeTheKey[1]);
    EXPECT_LE(Host.Now(), 310u);
}

TEST_F(FullSpeedTest, PauseHoldsTheRunForItsSecond) {
    SetProgram({"42 21 11", "1", "42 31", "2", "42 31", "3"});
    SetFullSpeed(true);
    // The pause does not end the number the lines key: 1, 12, 123.
    std::vector<double> duringThePauses;
    for (std::uint64_t time : {500, 1500}) Host.Schedule(time, [&] { duringThePauses.push_back(X()); });
    Keys({"42 11"});
    EXPECT_EQ(duringThePauses, (std::vector<double>{1, 12})) << "no line ran during a pause";
    EXPECT_EQ(X(), 123);
    EXPECT_GE(Host.Now(), 2000u);
    EXPECT_LT(Host.Now(), 2100u);
}

TEST_F(FullSpeedTest, ErrorStopsTheRunAtTheFailingLine) {
    // X counts down; 1/x of the count fails once it reaches 0.
    SetProgram({"42 21 11", "1", "30", "36", "15", "34", "22 11"});
    SetFullSpeed(true);
    Mutable().Registers[0] = 500;
    Keys({"42 11"});
    EXPECT_EQ(Host.Messages, std::vector<std::string>{"  Error 0  "});
    EXPECT_EQ(Pointer(), 5) << "past the failing 1/x";
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(Calc.RunInProgress());
    EXPECT_LT(Host.Now(), 1100u) << "one tick, then the message's second";
}

TEST_F(FullSpeedTest, RunningFlashKeepsItsPaceAndLinesRunBetweenFlashes) {
    SetProgram(Counter);
    SetFullSpeed(true);
    Calc.ShowRunning1Click();
    ClickAt(800, 31);
    Keys({"31"});
    // Flashes at 250, 500 and 750 ms; the lines ran after the first two.
    EXPECT_EQ(std::count(Host.Messages.begin(), Host.Messages.end(), "  Running  "), 3);
    EXPECT_GT(std::max(X(), Y()), 100) << "many lines after each flash";
}

TEST_F(FullSpeedTest, ProgramWindowFollowsOnceATick) {
    struct CountingHost : HeadlessHost {
        void UpdateFrmProg(bool full) override { Refreshes.push_back(full); }
        std::vector<bool> Refreshes;
    } host;
    Calculator calc(host);
    ShowAtFullSpeed(calc, CountDown);
    StateAccess::Of(calc).Memory[MemI] = 1000;
    calc.Click(31);
    host.Refreshes.clear();
    EXPECT_EQ(host.RunUntilStopped(1), 1u);
    EXPECT_GT(1000 - StateAccess::Of(calc).Memory[MemI], 100) << "over a hundred lines";
    EXPECT_EQ(host.Refreshes, std::vector<bool>{false}) << "one refresh for the tick's lines";
    EXPECT_EQ(calc.ProgramWindow().CurrentRow(), calc.State().ProgramPointer - 1) << "the view follows";
}

}  // namespace
}  // namespace oskel::testing
