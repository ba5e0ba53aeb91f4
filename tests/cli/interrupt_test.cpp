// Ctrl-C in oskel-cli: the first one stops a running program, outside a run it ends the
// session; either way the state file is written. SIGTERM and SIGHUP end the session at once,
// a run too, and write the state and the tape.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli_process.h"
#include "support/temp_directory.h"

namespace oskel::cli {
namespace {

namespace fs = std::filesystem;
using testing::CliProcess;

class Interrupt : public ::testing::Test {
protected:
    Interrupt() { Folder.Write(Program, "42 21 11\r\n22 11\r\n"); }  // LBL A, GTO A
    std::vector<std::string> Arguments() const {
        return {"--load",      Program.string(), "--state-dir", (Folder / "state").string(),
                "--max-steps", "1000000000000"};
    }
    std::string StateFile() const { return Folder.Read(Folder / "state" / "Oskel0.ini"); }
    std::string TapeFile() const { return Folder.Read(Folder / "state" / "Oskel-tape.txt"); }

    oskel::testing::TempDirectory Folder;
    fs::path Program = Folder / "loop.prg";
};

TEST_F(Interrupt, StopsTheRunningProgramAndWritesTheStateFile) {
    std::vector<std::string> arguments = Arguments();
    arguments.insert(arguments.end(), {"--json", "42", "11"});
    CliProcess cli(arguments);
    ASSERT_TRUE(cli.WaitUntilBusy(0.3));
    cli.Interrupt();
    std::string output;
    EXPECT_EQ(cli.Finish(output), 0);
    EXPECT_NE(output.find("Program stopped (Ctrl-C)"), std::string::npos) << output;
    EXPECT_NE(StateFile().find("Step0=42 21 11"), std::string::npos) << StateFile();
    EXPECT_NE(StateFile().find("Step1=22 11"), std::string::npos) << StateFile();
}

TEST_F(Interrupt, InteractiveSessionGoesOnAfterTheRunAndEndsAtTheNextCtrlC) {
    CliProcess cli(Arguments(), CliProcess::Input::Terminal);
    cli.Write("42 11\n");
    ASSERT_TRUE(cli.WaitUntilBusy(0.3));
    cli.Interrupt();
    cli.Write("2 ENTER 3 +\n");
    cli.Write("4 ENTER 4 *\n");
    std::string output;
    ASSERT_TRUE(cli.WaitForOutput(" 16.0000", output)) << output;
    // Quit is not typed: Ctrl-C while the session waits for keys ends it.
    cli.InterruptUntilEnded();
    EXPECT_EQ(cli.Finish(output), 0) << output;
    EXPECT_NE(output.find("Program stopped (Ctrl-C)"), std::string::npos) << output;
    EXPECT_NE(output.find(" 5.0000"), std::string::npos) << output;
    EXPECT_NE(StateFile().find("Step1=22 11"), std::string::npos) << StateFile();
}

struct Termination {
    int Signal;
    const char* Name;
};

class Terminated : public Interrupt, public ::testing::WithParamInterface<Termination> {};

// Keys from a pipe that stays open: the session waits for more when the signal comes.
TEST_P(Terminated, WhileWaitingForKeysWritesTheStateAndTheTape) {
    std::vector<std::string> arguments = Arguments();
    arguments.insert(arguments.end(), {"--trace", "-"});
    CliProcess cli(arguments, CliProcess::Input::Pipe);
    cli.Write("2 ENTER 3 +\n");
    std::string output;
    ASSERT_TRUE(cli.WaitForOutput("+\t", output)) << output;
    cli.Signal(GetParam().Signal);
    EXPECT_EQ(cli.Finish(output), 0) << output;
    EXPECT_NE(StateFile().find("Reg0=5"), std::string::npos) << StateFile();
    EXPECT_NE(TapeFile().find("+"), std::string::npos) << TapeFile();
}

// Unlike a first Ctrl-C, the signal also ends the session: the keys after the run are not pressed.
TEST_P(Terminated, StopsTheRunAndEndsTheSession) {
    std::vector<std::string> arguments = Arguments();
    arguments.insert(arguments.end(), {"--trace", "-"});
    CliProcess cli(arguments, CliProcess::Input::Pipe);
    cli.Write("42 11 7 ENTER\n");
    ASSERT_TRUE(cli.WaitUntilBusy(0.3));
    cli.Signal(GetParam().Signal);
    std::string output;
    EXPECT_EQ(cli.Finish(output), 0) << output;
    EXPECT_EQ(output.find("ENTER"), std::string::npos) << output;
    EXPECT_NE(StateFile().find("Step1=22 11"), std::string::npos) << StateFile();
    EXPECT_FALSE(TapeFile().empty());
}

INSTANTIATE_TEST_SUITE_P(Signals, Terminated,
                         ::testing::Values(Termination{SIGTERM, "SIGTERM"}, Termination{SIGHUP, "SIGHUP"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace oskel::cli
