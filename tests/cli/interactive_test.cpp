#include "cli/interactive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sstream>

#include "cli/interrupt.h"

namespace oskel::cli {
namespace {

struct InteractiveRun {
    std::string Out;
    std::string Err;
    std::string Unread;
};

// ctrlC: Ctrl-C is pressed once the session has started, before the first line is read.
InteractiveRun RunLines(const std::string& input, const CliOptions& options = {}, bool ctrlC = false) {
    CliSession session(options);
    EXPECT_TRUE(session.Start());
    if (ctrlC) {
        CatchInterrupts();
        std::raise(SIGINT);
    }
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    RunInteractive(session, options, in, out, err);
    std::string unread;
    std::getline(in, unread, '\0');
    return {out.str(), err.str(), unread};
}

TEST(Interactive, TheDisplayAfterEachLine) {
    const InteractiveRun run = RunLines("2 ENTER\n3 + # the sum\n\n");
    EXPECT_EQ(run.Out, " 0.0000\n 2.0000\n 5.0000\n 5.0000\n");
}

TEST(Interactive, ALineWithAnUnknownKeyIsRefusedWhole) {
    const InteractiveRun run = RunLines("7 ENTER\n1 FOO +\n2 *\n");
    EXPECT_EQ(run.Out, " 0.0000\n 7.0000\n 14.0000\n");
    EXPECT_NE(run.Err.find("unknown key \"FOO\""), std::string::npos) << run.Err;
}

TEST(Interactive, ALineLongerThanTheMostIsRefusedAndTheNextIsPressed) {
    std::string keys;
    while (keys.size() <= MostInteractiveLineBytes) keys += "1 ";
    const InteractiveRun run = RunLines("7 ENTER\n" + keys + "\n2 *");
    EXPECT_EQ(run.Out, " 0.0000\n 7.0000\n 14.0000\n");
    EXPECT_NE(run.Err.find("longer than 65536 characters"), std::string::npos) << run.Err;
    // A line of exactly the most is pressed.
    const InteractiveRun most = RunLines(std::string(MostInteractiveLineBytes - 1, ' ') + "5\n");
    EXPECT_EQ(most.Out, " 0.0000\n 5\n");
}

// Ctrl-C pressed while no program runs and no line is awaited ends the session before the
// next line is asked for, so that no line the user types is taken and then dropped.
TEST(Interactive, CtrlCBetweenLinesEndsTheSessionBeforeTheNextLine) {
    const InteractiveRun run = RunLines("5 ENTER\n", {}, true);
    EXPECT_EQ(run.Out, " 0.0000\n");
    EXPECT_EQ(run.Unread, "5 ENTER\n");
}

TEST(Interactive, OnEndsTheSessionAndTheRestIsNotRead) {
    const InteractiveRun run = RunLines("5 ENTER\nON 3 +\n9\n");
    EXPECT_EQ(run.Out, " 0.0000\n 5.0000\n 5.0000\n");
    EXPECT_EQ(run.Unread, "9\n");
}

TEST(Interactive, GreetsPromptsAndEndsThePromptLineAtTheEndOfInput) {
    const InteractiveRun run = RunLines("1\n");
    EXPECT_NE(run.Err.find("help"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("Ctrl-D"), std::string::npos) << run.Err;
    EXPECT_TRUE(run.Err.ends_with("> > \n")) << run.Err;  // one prompt per line read
}

TEST(Interactive, HelpListsTheKeysAndPressesNothing) {
    for (const char* request : {"help\n", " ? \n", "HELP\n"}) {
        const InteractiveRun run = RunLines(std::string("7\n") + request + "ENTER\n");
        EXPECT_EQ(run.Out, " 0.0000\n 7\n 7.0000\n") << request;
        EXPECT_NE(run.Err.find("ENTER"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("quit"), std::string::npos) << run.Err;
    }
}

TEST(Interactive, QuitEndsTheSession) {
    for (const char* quit : {"quit", "exit", " Quit "}) {
        const InteractiveRun run = RunLines(std::string("5\n") + quit + "\n9\n");
        EXPECT_EQ(run.Out, " 0.0000\n 5\n") << quit;
        EXPECT_EQ(run.Unread, "9\n") << quit;
    }
}

// A message stays a moment on the display and is gone when the line's keys are done.
TEST(Interactive, MessagesOnTheDisplayAreShownToo) {
    const InteractiveRun run = RunLines("1 ENTER 0 /\n");
    EXPECT_EQ(run.Out, " 0.0000\n 0.0000\n");
    EXPECT_NE(run.Err.find(">   Error 0\n"), std::string::npos) << run.Err;  // the prompt, then the message
}

TEST(Interactive, AnUnknownKeyPointsToHelp) {
    const InteractiveRun run = RunLines("FOO\n");
    EXPECT_NE(run.Err.find("unknown key \"FOO\" (type help for the keys)"), std::string::npos) << run.Err;
}

TEST(Interactive, TraceAndJson) {
    CliOptions options;
    options.Trace = true;
    EXPECT_EQ(RunLines("1 2\n", options).Out, " 0.0000\n1\t 1\n2\t 12\n 12\n");
    options.Trace = false;
    options.Json = true;
    const std::string out = RunLines("4\n", options).Out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
    EXPECT_NE(out.find("\"display\":\" 4\""), std::string::npos) << out;
}

}  // namespace
}  // namespace oskel::cli
