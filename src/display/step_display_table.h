#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oskel {

// The keycode strings of the 330 instructions a program step can show, in the fixed order
// the step display texts and the mnemonics are listed in.
const std::vector<std::string>& ProgramKeycodeStrings();

// The text a program step shows for a keycode string: "    11", " 44 .0", "42.21.11".
std::string StepDisplayText(std::string_view keycodes);

// A step number as program mode and the program listing show it: at least three digits.
std::string StepNumber(int step);

// What program mode shows for a program line: its step display text when the line is one
// of the 330 keycode strings, otherwise the line as it stands.
std::string ProgramLineDisplayText(std::string_view line);

}  // namespace oskel
