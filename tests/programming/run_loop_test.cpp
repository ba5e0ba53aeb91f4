#include <gtest/gtest.h>

#include "program_fixture.h"

namespace oskel::testing {
namespace {

using Lines = std::vector<std::string>;

// LBL 0, 1, +, GTO 0: counts in X until a key stops it.
const Lines Counter{"42 21 0", "1", "40", "22 0"};

class RunLoopTest : public ProgramFixture {
protected:
    // Clicks a key at a virtual time, as a user would during a run or a pause.
    void ClickAt(std::uint64_t time, int keycode) {
        Host.Schedule(time, [this, keycode] { Calc.Click(keycode); });
    }
    void ExpectStoppedAt(int pointer) {
        EXPECT_EQ(Pointer(), pointer);
        EXPECT_EQ(State().OperatingMode, RunMode);
        EXPECT_FALSE(Host.TimerEnabled());
    }
};

TEST_F(RunLoopTest, EachTickCarriesOutOneLine) {
    SetFullSpeed(false);
    SetProgram({"1", "2", "40"});
    Keys({"31"});
    EXPECT_EQ(X(), 12);
    ExpectStoppedAt(3);
    EXPECT_EQ(Host.TimerInterval(), 10);
    // Three lines, then one tick that finds no line and one that ends the run.
    EXPECT_EQ(Host.Now(), 50u);
}

TEST_F(RunLoopTest, RunningPastTheEndStopsSilently) {
    SetProgram({"42 21 11", "5"});
    Keys({"42 11"});
    EXPECT_EQ(X(), 5);
    ExpectStoppedAt(2);
    EXPECT_TRUE(Host.Messages.empty());
    Keys({"31"});
    EXPECT_EQ(Y(), 5) << "R/S after the end starts again from the top";
    ExpectStoppedAt(2);
}

TEST_F(RunLoopTest, RunStopStepStopsAndResumes) {
    SetProgram({"42 21 11", "1", "31", "2", "40"});
    Keys({"42 11"});
    EXPECT_EQ(X(), 1);
    ExpectStoppedAt(3);
    EXPECT_TRUE(State().StackLiftEnabled);
    Keys({"31"});
    EXPECT_EQ(X(), 3);
    ExpectStoppedAt(5);
}

TEST_F(RunLoopTest, RunStopWithAnEmptyProgramEndsAtTheFirstTick) {
    EXPECT_EQ(Host.RunUntilStopped(0), 0u);
    Calc.Click(31);
    EXPECT_TRUE(Host.TimerEnabled());
    EXPECT_EQ(Host.RunUntilStopped(100), 1u);
    ExpectStoppedAt(0);
}

TEST_F(RunLoopTest, AnyKeyStopsTheRunBeforeItActs) {
    SetProgram(Counter);
    ClickAt(1000, 36);  // ENTER
    Keys({"31"});
    ExpectStoppedAt(Pointer());
    EXPECT_GT(X(), 10);
    EXPECT_EQ(Y(), X()) << "ENTER acted on the stopped program's X";
    EXPECT_LE(Host.Now(), 1010u);
}

TEST_F(RunLoopTest, RunStopDuringARunOnlyStopsIt) {
    SetProgram(Counter);
    ClickAt(500, 31);
    Keys({"31"});
    ExpectStoppedAt(Pointer());
    EXPECT_LE(Host.Now(), 510u);
}

TEST_F(RunLoopTest, ShiftKeysDuringARunChangeNothing) {
    SetProgram(Counter);
    ClickAt(300, 42);
    ClickAt(310, 43);
    ClickAt(600, 31);
    Keys({"31"});
    EXPECT_FALSE(State().FShift);
    EXPECT_FALSE(State().GShift);
    EXPECT_GE(Host.Now(), 600u) << "f and g did not stop the run";
}

TEST_F(RunLoopTest, KeySequenceDuringARunStartsANewRun) {
    SetProgram({"42 21 0", "1", "40", "22 0", "42 21 11", "7", "43 32"});
    ClickAt(400, 32);
    ClickAt(400, 11);  // GSB A
    Keys({"31"});
    EXPECT_EQ(X(), 7);
    ExpectStoppedAt(1);
}

TEST_F(RunLoopTest, PauseShowsXForASecondAndGoesOn) {
    SetProgram({"4", "42 31", "43 11"});
    Keys({"31"});
    EXPECT_EQ(X(), 16);
    ExpectStoppedAt(3);
    EXPECT_GE(Host.Now(), 1000u);
}

TEST_F(RunLoopTest, KeyDuringAPauseEndsTheRun) {
    SetProgram({"4", "42 31", "43 11"});
    ClickAt(500, 36);  // ENTER while X = 4 is shown
    Keys({"31"});
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(Y(), 4);
    ExpectStoppedAt(2);
    EXPECT_LT(Host.Now(), 1100u);
}

TEST_F(RunLoopTest, ProgramModeKeyedDuringAnErrorMessageStays) {
    SetProgram({"42 21 11", "0", "10", "9"});
    Mutable().Registers[0] = 5;
    ClickAt(500, 43);
    ClickAt(510, 31);  // g P/R while "  Error 0  " is shown
    Keys({"42 11"});
    EXPECT_EQ(State().OperatingMode, ProgramMode);
    EXPECT_EQ(Pointer(), 3);
    EXPECT_EQ(DisplayLine(), " 003-    10") << "the failing step";
}

TEST_F(RunLoopTest, SingleStepDuringAPauseCarriesOutTheNextLine) {
    SetProgram({"4", "42 31", "36", "40"});
    ClickAt(500, 21);  // SST while X = 4 is shown
    Keys({"31"});
    EXPECT_TRUE(Shown(" 36"));
    EXPECT_EQ(Y(), 4) << "ENTER, the line after the pause, was carried out";
    ExpectStoppedAt(3);
    Keys({"31"});
    EXPECT_EQ(X(), 8);
}

TEST_F(RunLoopTest, GtoKeyedDuringAPauseStandsOnTheLabel) {
    SetProgram({"42 21 11", "42 31", "9", "42 21 12", "5"});
    ClickAt(500, 22);
    ClickAt(500, 12);  // GTO B
    Keys({"42 11"});
    ExpectStoppedAt(3);
}

// While a running line shows its error message, the line counts as done: keys pressed then
// go on from the line after it, as they do during a pause.
TEST_F(RunLoopTest, SingleStepDuringAnErrorMessageCarriesOutTheNextLine) {
    SetProgram({"42 21 11", "0", "10", "9"});
    ClickAt(500, 21);  // SST while "  Error 0  " is shown
    Keys({"42 11"});
    EXPECT_EQ(X(), 9) << "the line after the failing one";
    ExpectStoppedAt(4);
}

TEST_F(RunLoopTest, GtoKeyedDuringAnErrorMessageStandsOnTheLabel) {
    SetProgram({"42 21 11", "0", "10", "9", "42 21 12", "5"});
    ClickAt(500, 22);
    ClickAt(500, 12);  // GTO B
    Keys({"42 11"});
    ExpectStoppedAt(4);
}

TEST_F(RunLoopTest, PauseKeyedInRunModeEndsEntry) {
    Keys({"4", "42 31"});
    EXPECT_EQ(X(), 4);
    EXPECT_FALSE(State().EntryInProgress);
    EXPECT_TRUE(State().StackLiftEnabled);
    EXPECT_FALSE(Host.TimerEnabled());
}

TEST_F(RunLoopTest, ErrorInAStepEndsTheRunPastTheFailingLine) {
    SetProgram({"42 21 11", "0", "10", "9"});  // ÷ by zero
    Mutable().Registers[0] = 5;
    Keys({"42 11"});
    EXPECT_EQ(Host.Messages.back(), "  Error 0  ");
    ExpectStoppedAt(3);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(DisplayLine(), " 0.0000");  // the number, no longer the keyed "0"
    Keys({"43 31"});
    EXPECT_EQ(DisplayLine(), " 003-    10");
}

TEST_F(RunLoopTest, FaultInAStepEndsTheRunAndIsReported) {
    SetProgram({"42 21 11", "20", "9"});  // × overflows
    Mutable().Registers = {1e200, 1e200, 0, 0};
    Keys({"42 11"});
    EXPECT_EQ(Host.Messages.back(), "Floating point overflow.");
    ExpectStoppedAt(2);
    EXPECT_EQ(X(), 1e200);
    EXPECT_EQ(State().LastX, 1e200);
    EXPECT_TRUE(State().KeyBuffer.empty());
    Keys({"5"});
    EXPECT_EQ(X(), 5) << "the next key starts afresh";
}

TEST_F(RunLoopTest, UndecodableLineDoesNothingAndIncompleteLineIsReported) {
    // Neither line ends the number being keyed: 1 and 2 make 12.
    SetProgram({"1", "99 99", "22", "", "2", "40"});
    Keys({"31"});
    EXPECT_TRUE(Shown("Undeclared function -2"));
    EXPECT_EQ(X(), 12);
    ExpectStoppedAt(6);
}

TEST_F(RunLoopTest, RunningMessageFlashesBeforeEachStep) {
    SetFullSpeed(false);
    SetProgram({"1", "36", "2"});
    Calc.ShowRunning1Click();
    Keys({"31"});
    EXPECT_EQ(Host.TimerInterval(), 250);
    // Three steps, and once more on the tick that finds no line.
    EXPECT_EQ(std::count(Host.Messages.begin(), Host.Messages.end(), "  Running  "), 4);
    EXPECT_EQ(X(), 2);
    Calc.ShowRunning1Click();
    EXPECT_FALSE(State().ShowRunningMessage);
}

TEST_F(RunLoopTest, InputReturnsWhenTheFlashOutlastsTheTicks) {
    // Switched on during a run, the flash outlasts the run's fast ticks: the run is always
    // in a wait then, and an input must still not wait for the run to end.
    SetProgram({"42 21 11", "22 11"});
    Calc.Click(31);
    Calc.ShowRunning1Click();
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(Host.RunUntilStopped(1), 1u);
        Calc.Copytoclipboard1Click();
        EXPECT_TRUE(Calc.RunInProgress());
    }
    Calc.Click(31);
    EXPECT_FALSE(Calc.RunInProgress());
}

TEST_F(RunLoopTest, SingleStepShowsTheLineThenCarriesItOut) {
    SetProgram({"42 21 11", "7", "43 32"});
    Keys({"21"});
    EXPECT_TRUE(Shown(" 42 21 11"));
    EXPECT_EQ(Pointer(), 1);
    Keys({"21"});
    EXPECT_TRUE(Shown(" 7"));
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Pointer(), 2);
    EXPECT_FALSE(Host.TimerEnabled());
    Keys({"21"});  // RTN with an empty return stack
    EXPECT_EQ(Pointer(), 1);
}

TEST_F(RunLoopTest, SingleStepPastTheLastLineWrapsToTheFirst) {
    SetProgram({"1", "2"});
    Mutable().ProgramPointer = 2;
    Keys({"21"});
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Pointer(), 1);
    Mutable().ProgramPointer = -1;
    Keys({"21"});
    EXPECT_EQ(Pointer(), 1);
}

TEST_F(RunLoopTest, SingleStepOverACallStartsARun) {
    SetProgram({"32 12", "9", "43 32", "42 21 12", "4", "43 32"});
    Keys({"21"});
    EXPECT_EQ(X(), 4);
    EXPECT_TRUE(State().ReturnStack.empty());
    ExpectStoppedAt(1);
}

TEST_F(RunLoopTest, OnAsAProgramStepEndsTheRun) {
    SetProgram({"5", "41", "6"});
    Keys({"31"});
    EXPECT_TRUE(Host.Closed);
    EXPECT_EQ(X(), 5);
    ExpectStoppedAt(2);
}

TEST_F(RunLoopTest, SingleStepLineFromAFileDoesNotRecurse) {
    SetProgram({"21", "5", "21", "36"});
    Keys({"21"});
    EXPECT_EQ(Pointer(), 1);
    Keys({"31"});
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Y(), 5);
    ExpectStoppedAt(4);
}

TEST_F(RunLoopTest, TickDueDuringATickWaits) {
    SetFullSpeed(false);
    SetProgram({"1", "36", "2"});
    for (std::uint64_t time : {10, 20, 30}) Host.Schedule(time, [this] { Calc.Timer1Timer(); });
    Keys({"31"});
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Y(), 1);
    EXPECT_EQ(Host.Now(), 50u) << "one line per tick";
}

}  // namespace
}  // namespace oskel::testing
