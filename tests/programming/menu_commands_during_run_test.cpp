// Menu commands while a program runs, pauses (PSE) or shows an error: those that change the
// machine stop the run first, as a key does; the others leave it running.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "programming/program_fixture.h"
#include "support/temp_directory.h"

namespace oskel::testing {
namespace {

// Where the program is when the command comes, 500 ms after the run started. One
// calculator goes through every phase, each begun afresh at step 000.
struct Phase {
    const char* Name;
    std::vector<std::string> Program;  // LBL A first; R/S starts it
    bool RunsOn;                       // still running at 500 ms when nothing stops it
};

const Phase Phases[] = {
    {"running", {"42 21 11", "1", "40", "22 11"}, true},
    {"pause", {"42 21 11", "1", "40", "42 31", "22 11"}, true},
    {"error message", {"42 21 11", "0", "10"}, false},
};

class MenuCommandsDuringRun : public ProgramFixture {
protected:
    // Starts the phase's program and carries out the command inside it.
    void RunWith(const Phase& phase, std::function<void()> command) {
        SetProgram(phase.Program);
        Mutable().ProgramPointer = 0;
        Host.Schedule(Host.Now() + 500, [&, command] {
            Seen = State();
            command();
        });
        Calc.Click(31);
        Host.RunUntilStopped(1000);
    }
    void ExpectStopped(const Phase& phase) {
        EXPECT_FALSE(Host.TimerEnabled()) << phase.Name;
        EXPECT_EQ(State().OperatingMode, RunMode) << phase.Name;
    }

    TempDirectory Folder;
    MachineState Seen;  // the machine when the command came
};

TEST_F(MenuCommandsDuringRun, LoadProgramStopsTheRunAndStartsAtTheNewProgramsTop) {
    const std::string path = (Folder / "new.prg").string();
    TempDirectory::Write(path, "7\r\n36\r\n8\r\n");
    for (const Phase& phase : Phases) {
        RunWith(phase, [&] { EXPECT_TRUE(Calc.LoadProgram(path)); });
        ExpectStopped(phase);
        EXPECT_EQ(Program(), (std::vector<std::string>{"7", "36", "8"})) << phase.Name;
        EXPECT_EQ(Pointer(), 1) << phase.Name;
        EXPECT_EQ(State().Registers, Seen.Registers) << phase.Name << ": no line ran after the load";
    }
}

TEST_F(MenuCommandsDuringRun, ReinitStopsTheRunAndClearsTheProgram) {
    for (const Phase& phase : Phases) {
        RunWith(phase, [&] { Calc.Reinit1Click(); });
        ExpectStopped(phase);
        EXPECT_TRUE(Program().empty()) << phase.Name;
        EXPECT_EQ(Pointer(), 0) << phase.Name;
        EXPECT_EQ(X(), 0) << phase.Name;
    }
}

TEST_F(MenuCommandsDuringRun, PasteStopsTheRunAndKeepsThePastedNumber) {
    for (const Phase& phase : Phases) {
        RunWith(phase, [&] { EXPECT_TRUE(Calc.PasteNumber("42")); });
        ExpectStopped(phase);
        EXPECT_EQ(X(), 42) << phase.Name;
        EXPECT_EQ(Program(), phase.Program) << phase.Name;
    }
}

// "Save program as ..." and "Show "Running" message" leave the program running where it was.
TEST_F(MenuCommandsDuringRun, SaveAndShowRunningLeaveTheRunGoing) {
    const std::string path = (Folder / "saved.prg").string();
    const std::function<void()> commands[] = {[&] { EXPECT_TRUE(Calc.SaveProgram(path)); },
                                              [&] { Calc.ShowRunning1Click(); }};
    for (const Phase& phase : Phases) {
        if (!phase.RunsOn) continue;
        for (const auto& command : commands) {
            RunWith(phase, command);
            EXPECT_TRUE(Host.TimerEnabled()) << phase.Name;
            EXPECT_EQ(State().OperatingMode, Running) << phase.Name;
            // The count is in X, or in Y between the 1 and the + (where a tick at full speed may end).
            EXPECT_GT(std::max(X(), Y()), std::max(Seen.Registers[0], Seen.Registers[1]))
                << phase.Name << ": the program went on adding";
            Calc.StopRun();
        }
    }
    EXPECT_EQ(TempDirectory::Read(path), "42 21 11\r\n1\r\n40\r\n42 31\r\n22 11\r\n");
}

}  // namespace
}  // namespace oskel::testing
