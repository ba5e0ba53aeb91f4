#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace oskel {

// A program file holds one keycode string per line and nothing else.

// Splits a file's text into program lines: CR, LF and CRLF end a line, a last line needs
// no line end, a leading UTF-8 byte-order mark is skipped and a NUL ends the text. Lines
// are kept exactly as they stand.
std::vector<std::string> SplitProgramText(std::string_view text);

// The file text of a program: every line followed by CRLF; no lines give an empty text.
std::string ProgramText(const std::vector<std::string>& lines);

// What reading a program file gave: the lines, or the reason for the failure.
struct ProgramFileContents {
    std::vector<std::string> Lines;
    std::error_code Failure;      // nothing when the file was read
    std::size_t FailureLine = 0;  // the line with a NUL byte
};

// Reads a plain file ("/dev/stdin" reads the standard input) of at most MostFileBytes and
// MostProgramLines lines. A file with a NUL byte is refused: it is no program file, and
// the lines after the NUL would be lost.
ProgramFileContents ReadProgramFile(const std::string& path);

// Why the file could not be read, as the user is told.
std::string FailureText(const ProgramFileContents& contents);

// Writes the program to a temporary file beside `path` and renames it over `path`, so
// a failed save leaves any earlier file untouched. Returns the reason of a failure.
std::error_code WriteProgramFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace oskel
