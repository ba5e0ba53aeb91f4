#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace oskel {

// A program file holds one keycode string per line and nothing else.

// Splits a file's text into program lines: CR, LF and CRLF end a line, a last line needs
// no line end, and a NUL ends the text. Lines are kept exactly as they stand.
std::vector<std::string> SplitProgramText(std::string_view text);

// The file text of a program: every line followed by CRLF; no lines give an empty text.
std::string ProgramText(const std::vector<std::string>& lines);

// What reading a program file gave: the lines, or the system's reason for the failure.
struct ProgramFileContents {
    std::vector<std::string> Lines;
    std::error_code Failure;  // nothing when the file was read
};

ProgramFileContents ReadProgramFile(const std::string& path);

// Writes the program to a temporary file beside `path` and renames it over `path`, so
// a failed save leaves any earlier file untouched. Returns the reason of a failure.
std::error_code WriteProgramFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace oskel
