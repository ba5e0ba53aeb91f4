#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace oskel::cli {

// What the command line asks for.
struct CliOptions {
    std::vector<std::string> Keys;  // as given: keycodes or names; "-" alone reads standard input
    bool Json = false;
    bool Trace = false;
    char DecimalSeparator = '.';
    std::optional<char> RadixMark;  // left as the state has it unless given
    std::optional<std::string> LoadFile;
    std::optional<std::string> SaveFile;
    std::optional<std::string> ImportFile;  // a program listing, read before the keys
    std::optional<std::string> ExportFile;  // the program's listing after the keys; "-" standard output
    bool Tape = false;                      // paper tape lines to standard error as they print
    std::optional<std::string> StateDirectory;
    std::uint64_t MaxSteps = 100'000'000;

    bool KeysFromStandardInput() const { return Keys.size() == 1 && Keys.front() == "-"; }
    // The listing goes to standard output in place of the display.
    bool ExportsToStandardOutput() const { return ExportFile == "-"; }
};

// The outcome of reading the command line: options to run with, a text to print and
// leave (--help, --version), or a one-line complaint.
struct ParsedCommandLine {
    enum class Outcome { Run, Help, Error };
    Outcome Result = Outcome::Run;
    CliOptions Options;
    std::string Text;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace oskel::cli
