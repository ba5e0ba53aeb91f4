// oskel-cli and its state folder: it holds the folder's lock as the window does, leaves a
// folder another calculator holds untouched, warns where no lock can be made, and clears
// what killed saves left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "cli/run_driver.h"
#include "cli_process.h"
#include "support/temp_directory.h"
#include "system/state_folder_lock.h"

namespace oskel::cli {
namespace {

namespace fs = std::filesystem;
using testing::CliProcess;

class StateFolder : public ::testing::Test {
protected:
    struct Outcome {
        int Status;
        std::string Err;
    };
    Outcome Run() const {
        CliOptions options;
        options.StateDirectory = State.string();
        options.Keys = {"5", "ENTER"};
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = RunCli(options);
        ::testing::internal::GetCapturedStdout();
        return {status, ::testing::internal::GetCapturedStderr()};
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(State))
            names.insert(entry.path().filename().string());
        return names;
    }
    std::string HeldMessage() const {
        return "oskel-cli: another calculator uses the state folder " + State.string() +
               "; nothing is pressed or written\n";
    }

    oskel::testing::TempDirectory Folder;
    fs::path State = Folder / "state";
};

// The window holds the folder through the same lock (another open file, as in another process).
TEST_F(StateFolder, HeldByAWindowNothingIsPressedOrWritten) {
    fs::create_directory(State);
    system::StateFolderLock window;
    ASSERT_EQ(window.Take(State), system::StateFolderLock::Outcome::Taken);
    const Outcome outcome = Run();
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(outcome.Err, HeldMessage());
    EXPECT_EQ(Names(), std::set<std::string>{system::LockFileName});
}

TEST_F(StateFolder, HeldByAnotherOskelCliNothingIsPressedOrWritten) {
    CliProcess first({"--state-dir", State.string(), "--trace", "-"}, CliProcess::Input::Pipe);
    first.Write("1\n");
    std::string firstOutput;
    ASSERT_TRUE(first.WaitForOutput("1\t", firstOutput)) << firstOutput;

    CliProcess second({"--state-dir", State.string(), "7", "ENTER"}, CliProcess::Input::Terminal);
    std::string output;
    EXPECT_EQ(second.Finish(output), 1);
    EXPECT_NE(output.find("another calculator uses the state folder"), std::string::npos) << output;
    EXPECT_EQ(Names(), std::set<std::string>{system::LockFileName});

    first.CloseInput();
    EXPECT_EQ(first.Finish(firstOutput), 0);
    EXPECT_TRUE(fs::exists(State / "Oskel0.ini"));
}

// Two calculators may then meet on the folder, so the user is told; the session goes on.
TEST_F(StateFolder, AnUnlockableFolderIsUsedAfterAWarning) {
    fs::create_directories(State / system::LockFileName);
    const Outcome outcome = Run();
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Err,
              "oskel-cli: " +
                  system::UnguardedWarning(State, std::make_error_code(std::errc::is_a_directory)) + "\n");
    EXPECT_TRUE(fs::exists(State / "Oskel0.ini"));
    EXPECT_TRUE(fs::is_directory(State / system::LockFileName));
}

// Those of the state file and of the tape, once an hour old; a younger one may be a save going on.
TEST_F(StateFolder, OldLeftoversOfKilledSavesAreRemoved) {
    fs::create_directory(State);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const char* name : {".Oskel0.ini.Ab3dEf7h.tmp", ".Oskel-tape.txt.Ab3dEf7h.tmp",
                             ".Oskel-tape.txt.Young123.tmp", ".notes.txt.Ab3dEf7h.tmp"}) {
        oskel::testing::TempDirectory::Write(State / name, "half");
        if (std::string_view(name).find("Young") == std::string_view::npos)
            fs::last_write_time(State / name, old);
    }
    EXPECT_EQ(Run().Status, 0);
    const std::set<std::string> names = Names();
    EXPECT_FALSE(names.contains(".Oskel0.ini.Ab3dEf7h.tmp"));
    EXPECT_FALSE(names.contains(".Oskel-tape.txt.Ab3dEf7h.tmp"));
    EXPECT_TRUE(names.contains(".Oskel-tape.txt.Young123.tmp"));
    EXPECT_TRUE(names.contains(".notes.txt.Ab3dEf7h.tmp"));
}

}  // namespace
}  // namespace oskel::cli
