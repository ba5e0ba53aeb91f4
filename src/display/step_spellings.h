#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oskel {

// The spellings of program steps, built from the key vocabulary: a step is spelled as its
// keys are, with or without its leading f or g ("f LBL A", "LBL A", "g x²", "x^2"), and the
// program window's mnemonic is always one of its spellings.

// The steps (keycode strings) a text names, matched word by word without regard to the case
// of ASCII letters: none, one, or two and more when the spelling is ambiguous ("x<>y" may be
// x⇄y or f x≠y). A spelling that is the program window's mnemonic names only its own step.
// The views stay valid for the life of the program.
std::span<const std::string_view> StepsOfSpelling(std::string_view text);

// One accepted spelling of a step.
struct StepSpelling {
    std::string Text;
    std::string_view Keycodes;
};

// Every spelling of every step the program window lists.
const std::vector<StepSpelling>& StepSpellings();

// A step as the keyboard labels it, its shift included: "f x≠y", "STO + .3", "g HYP⁻¹ SIN".
std::string StepLabel(std::string_view keycodes);

}  // namespace oskel
