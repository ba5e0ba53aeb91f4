// Files oskel-cli cannot write: the usual message, its reason, exit status 1, and nothing
// that is not a plain file is ever replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli/run_driver.h"
#include "support/temp_directory.h"

namespace oskel::cli {
namespace {

namespace fs = std::filesystem;

class FileFailure : public ::testing::Test {
protected:
    struct Outcome {
        int Status;
        std::string Out;
        std::string Err;
    };
    // Presses "1" (unless the options have keys) with the state folder or the program to
    // save, as the options say.
    static Outcome Run(CliOptions options) {
        if (options.Keys.empty()) options.Keys = {"1"};
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = RunCli(options);
        std::string out = ::testing::internal::GetCapturedStdout();
        return {status, std::move(out), ::testing::internal::GetCapturedStderr()};
    }

    oskel::testing::TempDirectory Folder;
};

TEST_F(FileFailure, ADeviceAsStateFileIsReportedWithTheReason) {
    const fs::path stateFile = Folder / "Oskel0.ini";
    fs::create_symlink("/dev/null", stateFile);
    CliOptions options;
    options.StateDirectory = Folder.String();
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.Status, 1);
    const std::string path = fs::absolute(stateFile).string();
    EXPECT_EQ(outcome.Err,
              "Unable to read " + path +
                  " (Not a regular file). The calculator starts with its start values and leaves the file "
                  "as it is.\nUnable to write to " +
                  path + " (Not a regular file)\n");
    EXPECT_TRUE(fs::is_symlink(stateFile));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// Neither read nor written over: the user is told at start and at the end, with the reason.
TEST_F(FileFailure, AStateFileThatCannotBeReadIsKept) {
    const fs::path stateFile = Folder / "Oskel0.ini";
    { std::ofstream(stateFile) << "[States]\nUser=1\n"; }
    fs::resize_file(stateFile, (std::uintmax_t{64} << 20) + 1);  // sparse: costs no disk
    CliOptions options;
    options.StateDirectory = Folder.String();
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(outcome.Out, " 1\n");
    const std::string path = fs::absolute(stateFile).string();
    EXPECT_EQ(outcome.Err,
              "Unable to read " + path +
                  " (The file is larger than 64 MiB). The calculator starts with its start values and "
                  "leaves the file as it is.\n"
                  "Unable to write to " +
                  path + " (The file is larger than 64 MiB)\n");
    EXPECT_EQ(fs::file_size(stateFile), (std::uintmax_t{64} << 20) + 1);
}

TEST_F(FileFailure, SavingAProgramIntoAPipeIsRefused) {
    const fs::path pipe = Folder / "pipe.prg";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    CliOptions options;
    options.SaveFile = pipe.string();
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(outcome.Err, "Cannot create file \"" + pipe.string() + "\". Not a regular file\n");
    EXPECT_TRUE(fs::is_fifo(pipe));
}

struct TapeFailure {
    const char* Name;
    void (*Plant)(const fs::path& tape);
    const char* Message;  // what the message says after the tape's path
};

const TapeFailure TapeFailures[] = {
    {"Unreadable", [](const fs::path& tape) { fs::create_directory(tape); },
     "Is a directory. It is left as it is."},
    {"WriteProtected",
     [](const fs::path& tape) {
         oskel::testing::TempDirectory::Write(tape, "kept\n");
         fs::permissions(tape, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     "Permission denied"},
};

class TapeFileFailure : public FileFailure, public ::testing::WithParamInterface<TapeFailure> {};

// The state file is written all the same; the tape file is left as it was.
TEST_P(TapeFileFailure, EndsWithStatusOne) {
    const fs::path tape = Folder / "Oskel-tape.txt";
    GetParam().Plant(tape);
    const fs::file_type planted = fs::symlink_status(tape).type();
    CliOptions options;
    options.StateDirectory = Folder.String();
    options.Keys = {"2", "ENTER", "3", "+"};
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_NE(outcome.Err.find("the tape \"" + tape.string() + "\". " + GetParam().Message),
              std::string::npos)
        << outcome.Err;
    EXPECT_TRUE(fs::exists(Folder / "Oskel0.ini"));
    EXPECT_EQ(fs::symlink_status(tape).type(), planted);
    if (planted == fs::file_type::regular) {
        EXPECT_EQ(Folder.Read(tape), "kept\n");
    }
}

INSTANTIATE_TEST_SUITE_P(FileFailure, TapeFileFailure, ::testing::ValuesIn(TapeFailures),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace oskel::cli
