// What oskel-cli prints of a text from outside: escaped, so that a file name or a listing
// line can never drive the terminal or turn the text around it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cli/run_driver.h"
#include "support/temp_directory.h"

namespace oskel::cli {
namespace {

std::string ErrorsOfImport(const std::string& path) {
    CliOptions options;
    options.ImportFile = path;
    options.Keys = {"1"};
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    RunCli(options);
    ::testing::internal::GetCapturedStdout();
    return ::testing::internal::GetCapturedStderr();
}

TEST(CliOutsideText, FileNamesAndListingLinesAreShownEscaped) {
    const oskel::testing::TempDirectory folder;
    const std::string name = "a\x1b[2Jb\xE2\x80\xAE.txt";
    const std::string shownName = "a\\x1b[2Jb\\u202e.txt";
    { std::ofstream(folder / name) << "1\n\x1b]0;title\x07 SBG\xE2\x80\xAE\n"; }
    const std::string refused = ErrorsOfImport((folder / name).string());
    EXPECT_EQ(refused, "Cannot import \"" + (folder.Path() / shownName).string() +
                           "\". Line 2: no program step: \"\\x1b]0;title\\x07 SBG\\u202e\"\n");

    const std::string missing = ErrorsOfImport((folder / ("no-" + name)).string());
    EXPECT_TRUE(
        missing.starts_with("Cannot open file \"" + (folder.Path() / ("no-" + shownName)).string() + "\""))
        << missing;
    for (const std::string& err : {refused, missing}) {
        EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
        EXPECT_EQ(err.find("\xE2\x80\xAE"), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace oskel::cli
