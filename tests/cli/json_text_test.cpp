#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "cli/json_report.h"
#include "cli_process.h"
#include "support/temp_directory.h"

namespace oskel::cli {
namespace {

namespace fs = std::filesystem;

TEST(JsonText, ValidUtf8PassesAndEveryOtherByteIsItsLatin1Character) {
    const std::pair<std::string, std::string> cases[] = {
        {"42 21 11", "42 21 11"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},                        // Latin-1 text
        {"\xFF\xFE", "\xC3\xBF\xC3\xBE"},                          // never in UTF-8
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                          // overlong "/"
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // a surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // beyond U+10FFFF
        {"a\xE2\x82", "a\xC3\xA2\xC2\x82"},                        // cut short at the end
        {std::string("\0x", 2), std::string("\0x", 2)},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(JsonText(bytes), expected) << bytes;
        EXPECT_NO_THROW(nlohmann::json(JsonText(bytes)).dump()) << bytes;
    }
}

// Any bytes in a program file or in its name give a report that parses.
class JsonOfAnyBytes : public ::testing::Test {
protected:
    nlohmann::json Report(const std::vector<std::string>& arguments) {
        std::string output;
        EXPECT_EQ(testing::RunCli(arguments, output), 0) << output;
        return nlohmann::json::parse(output);  // throws, failing the test, on bad JSON
    }

    oskel::testing::TempDirectory Folder;
};

TEST_F(JsonOfAnyBytes, ProgramFileOfRandomBytes) {
    std::mt19937 random(7);
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>(1 + random() % 255);  // a file with a NUL is refused
    const fs::path file = Folder / "noise.prg";
    std::ofstream(file, std::ios::binary) << bytes;
    const nlohmann::json report = Report({"--json", "--load", file.string()});
    EXPECT_FALSE(report["program"].empty());
}

TEST_F(JsonOfAnyBytes, FileNameThatIsNotUtf8StaysInTheStateFile) {
    const fs::path file = Folder / "r\xE9sum\xE9\xFF.prg";
    std::ofstream(file, std::ios::binary) << "42 21 11\r\n";
    const std::string state = (Folder / "state").string();
    EXPECT_EQ(Report({"--json", "--state-dir", state, "--load", file.string()})["programname"],
              "r\xC3\xA9sum\xC3\xA9\xC3\xBF.prg");
    // The name is kept in the state file and read back by every later run.
    EXPECT_EQ(Report({"--json", "--state-dir", state})["programname"], "r\xC3\xA9sum\xC3\xA9\xC3\xBF.prg");
}

}  // namespace
}  // namespace oskel::cli
