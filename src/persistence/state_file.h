#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/machine_state.h"
#include "persistence/ini_file.h"

namespace oskel {

// The file that carries the machine state from one run to the next, in the state directory.
inline constexpr std::string_view StateFileName = "Oskel0.ini";

// The start of the message that reports a state file that could not be written.
inline constexpr std::string_view UnableToWriteText = "Unable to write to ";

// Reads the state file. A missing file gives an empty one and no failure; refused with the
// reason are anything but a plain file, a file larger than MostFileBytes, a program of
// more than MostProgramLines lines, and a file that cannot be read.
IniFile::ReadResult ReadStateFile(const std::filesystem::path& path);

// What the user is told at start about a state file that is there but cannot be read.
std::string UnreadableStateFileText(const std::string& path, std::error_code reason);

// Whether a text can be a state file: blank, or text with at least one of the state file's
// sections. Another program's data or a binary file is none, where reading it would only give
// every value its start value without a word.
bool LooksLikeStateFile(std::string_view text);

// Writes every item the state file carries, section by section in the file's order; the
// program section is written anew at the end, so no line of a longer program stays behind.
void WriteState(const MachineState& state, char decimalSeparator, IniFile& file);

// Reads every item the state file carries; a missing or unreadable value takes its start
// value. Numbers are read with either "." or "," as decimal separator.
void ReadState(const IniFile& file, char decimalSeparator, MachineState& state);

}  // namespace oskel
