// Ctrl-C in oskel-cli: the first one stops a running program, outside a run it ends the
// session; either way the state file is written.
#include <gtest/gtest.h>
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

}  // namespace
}  // namespace oskel::cli
