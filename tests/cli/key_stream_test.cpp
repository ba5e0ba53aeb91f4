// Keys from standard input are pressed as they are read.
#include <gtest/gtest.h>

#include "cli_process.h"

namespace oskel::cli {
namespace {

using testing::CliProcess;

// The first keys are pressed while the input is still open: an endless input works.
TEST(KeyStream, KeysArePressedBeforeTheInputEnds) {
    CliProcess cli({"--trace", "-"}, CliProcess::Input::Pipe);
    cli.Write("1 ENTER 2 +\n");
    std::string output;
    ASSERT_TRUE(cli.WaitForOutput("+\t 3.0000\n", output)) << output;
    cli.Write("3 * # a comment\n");
    cli.CloseInput();
    EXPECT_EQ(cli.Finish(output), 0);
    EXPECT_EQ(output, "1\t 1\nENTER\t 1.0000\n2\t 2\n+\t 3.0000\n3\t 3\n*\t 9.0000\n 9.0000\n");
}

// ON ends the session while the input stays open; nothing after it is read.
TEST(KeyStream, OnEndsTheSessionWithoutWaitingForTheInputToEnd) {
    CliProcess cli({"-"}, CliProcess::Input::Pipe);
    cli.Write("4 ENTER ON\n");
    std::string output;
    EXPECT_EQ(cli.Finish(output), 0);
    EXPECT_EQ(output, " 4.0000\n");
}

}  // namespace
}  // namespace oskel::cli
