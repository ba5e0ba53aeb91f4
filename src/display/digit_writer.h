#pragma once

#include <cstddef>
#include <string_view>

#include "display/display_model.h"

namespace oskel {

inline constexpr std::size_t DigitCount = 11;

// Writes a text onto the eleven digits from the left. A "." or "," takes no position: it
// lights the point (and for "," the tail) of the digit before it. What does not fit is
// dropped; positions the text does not reach stay blank.
void WriteText(DisplayModel& lcd, std::string_view text);

// Writes one character, without point or tail, at a position 0..10.
void WriteCharacter(DisplayModel& lcd, std::size_t position, char c);

}  // namespace oskel
