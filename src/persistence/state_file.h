#pragma once

#include <string_view>

#include "engine/machine_state.h"
#include "persistence/ini_file.h"

namespace oskel {

// The file that carries the machine state from one run to the next, in the state directory.
inline constexpr std::string_view StateFileName = "Oskel0.ini";

// The start of the message that reports a state file that could not be written.
inline constexpr std::string_view UnableToWriteText = "Unable to write to ";

// Writes every item the state file carries, section by section in the file's order; the
// program section is written anew at the end, so no line of a longer program stays behind.
void WriteState(const MachineState& state, char decimalSeparator, IniFile& file);

// Reads every item the state file carries; a missing or unreadable value takes its start
// value. Numbers are read with either "." or "," as decimal separator.
void ReadState(const IniFile& file, char decimalSeparator, MachineState& state);

}  // namespace oskel
