/*
 * Checks ParseCommandLine on argument lists: what a bare list of keys yields by default, where
 * each option lands in CliOptions, when a lone "-" asks for keys from standard input, that --help
 * and --version end with a Help outcome carrying text, and that bad input ends with an Error
 * outcome whose text is one line. Each test builds its argv through Parse, which supplies the
 * program name.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include "app_info.h"

namespace oskel::cli {
namespace {

// Prepends the program name so the given list reads as argv[1] onward; the vector is a by-value
// copy, so its pointers stay valid for the whole ParseCommandLine call.
ParsedCommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "oskel-cli");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// With only keys given, the flags stay off, the decimal separator is '.', the optional values stay
// empty, and the step limit is 100,000,000.
TEST(CommandLine, Defaults) {
    const ParsedCommandLine parsed = Parse({"2", "36", "3", "40"});
    ASSERT_EQ(parsed.Result, ParsedCommandLine::Outcome::Run) << parsed.Text;
    const CliOptions& options = parsed.Options;
    EXPECT_EQ(options.Keys, (std::vector<std::string>{"2", "36", "3", "40"}));
    EXPECT_FALSE(options.Json || options.Trace);
    EXPECT_EQ(options.DecimalSeparator, '.');
    EXPECT_FALSE(options.RadixMark || options.LoadFile || options.SaveFile || options.StateDirectory);
    EXPECT_EQ(options.MaxSteps, 100'000'000u);
    // None of the four keys is a lone "-", so keys are not read from standard input.
    EXPECT_FALSE(options.KeysFromStandardInput());
}

TEST(CommandLine, EveryOption) {
    const std::string directory = ::testing::TempDir();
    const ParsedCommandLine parsed =
        Parse({"--json", "--trace", "--decimal-separator", ",", "--radix-mark", ",", "--load", "in.prg",
               "--save", "out.prg", "--state-dir", directory.c_str(), "--max-steps", "25", "1", "-"});
    ASSERT_EQ(parsed.Result, ParsedCommandLine::Outcome::Run) << parsed.Text;
    const CliOptions& options = parsed.Options;
    EXPECT_TRUE(options.Json && options.Trace);
    EXPECT_EQ(options.DecimalSeparator, ',');
    EXPECT_EQ(options.RadixMark, ',');
    EXPECT_EQ(options.LoadFile, "in.prg");
    EXPECT_EQ(options.SaveFile, "out.prg");
    EXPECT_EQ(options.StateDirectory, directory);
    EXPECT_EQ(options.MaxSteps, 25u);
    EXPECT_EQ(options.Keys, (std::vector<std::string>{"1", "-"}));  // "-" among other keys is minus
}

// Unlike "1 -" above, a single "-" as the only key turns on reading from standard input.
TEST(CommandLine, DashAloneReadsStandardInput) {
    EXPECT_TRUE(Parse({"--trace", "-"}).Options.KeysFromStandardInput());
}

TEST(CommandLine, HelpNamesTheKeys) {
    const ParsedCommandLine parsed = Parse({"--help"});
    EXPECT_EQ(parsed.Result, ParsedCommandLine::Outcome::Help);
    EXPECT_NE(parsed.Text.find("--max-steps"), std::string::npos);
    EXPECT_NE(parsed.Text.find("ENTER"), std::string::npos);
}

TEST(CommandLine, VersionIsTheProjects) {
    // --version wins over --json and the key "2": the outcome is Help and the text is just the
    // program name, ProgramVersion and a newline.
    const ParsedCommandLine parsed = Parse({"--json", "--version", "2"});
    EXPECT_EQ(parsed.Result, ParsedCommandLine::Outcome::Help);
    EXPECT_EQ(parsed.Text, std::string("oskel-cli ") + ProgramVersion + "\n");
}

TEST(CommandLine, BadOptionsAreOneLine) {
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"},
        {"--radix-mark", "x"},
        {"--radix-mark", ".."},
        {"--decimal-separator", ";"},
        {"--max-steps", "-1"},
        {"--max-steps", "0x10"},
        {"--max-steps", "many"},
        {"--max-steps", "0"},  // every run would stop before its first step
        {"--max-steps", "000"},
        {"--max-steps"},
        {"--state-dir"},
        {"--state-dir", ""},  // would silently keep nothing
        {"--load"},
    };
    // Text without a newline is what "one line" means here; the first argument is printed to say
    // which entry failed.
    for (const auto& arguments : bad) {
        const ParsedCommandLine parsed = Parse(arguments);
        EXPECT_EQ(parsed.Result, ParsedCommandLine::Outcome::Error) << arguments.front();
        EXPECT_FALSE(parsed.Text.empty());
        EXPECT_EQ(parsed.Text.find('\n'), std::string::npos) << parsed.Text;
    }
    // The missing value is reported even when a key comes before the option.
    EXPECT_EQ(Parse({"1", "--state-dir"}).Text, "--state-dir: a value is missing");
    EXPECT_EQ(Parse({"--max-steps", "0"}).Text, "--max-steps: must be at least 1");
    // One is the smallest limit accepted, so it passes through unchanged.
    EXPECT_EQ(Parse({"--max-steps", "1"}).Options.MaxSteps, 1u);
    // A repeated --load is refused with the parser's count message instead of keeping one of the
    // two files.
    EXPECT_EQ(Parse({"--load", "a", "--load", "b"}).Text, "--load: At Most 1 required but received 2");
}

}  // namespace
}  // namespace oskel::cli
