// Files oskel-cli cannot write: the usual message, its reason, exit status 1, and nothing
// that is not a plain file is ever replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "cli/run_driver.h"

namespace oskel::cli {
namespace {

namespace fs = std::filesystem;

class FileFailure : public ::testing::Test {
protected:
    FileFailure() { fs::create_directories(Folder); }
    ~FileFailure() override {
        std::error_code ignored;
        fs::remove_all(Folder, ignored);
    }
    fs::path Folder = fs::temp_directory_path() / ("oskel-cli-files-" + std::to_string(::getpid()));
};

TEST_F(FileFailure, ADeviceAsStateFileIsReportedWithTheReason) {
    const fs::path stateFile = Folder / "Oskel0.ini";
    fs::create_symlink("/dev/null", stateFile);
    CliOptions options;
    options.StateDirectory = Folder.string();
    options.Keys = {"1"};
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunCli(options), 1);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Unable to write to " + fs::absolute(stateFile).string() + " (Not a regular file)\n");
    EXPECT_TRUE(fs::is_symlink(stateFile));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FileFailure, SavingAProgramIntoAPipeIsRefused) {
    const fs::path pipe = Folder / "pipe.prg";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    CliOptions options;
    options.SaveFile = pipe.string();
    options.Keys = {"1"};
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunCli(options), 1);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Cannot create file \"" + pipe.string() + "\". Not a regular file\n");
    EXPECT_TRUE(fs::is_fifo(pipe));
}

}  // namespace
}  // namespace oskel::cli
