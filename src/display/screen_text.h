#pragma once

#include <string>

#include "display/display_model.h"

namespace oskel {

// The display as one line of text: for each position the character written there,
// followed by "." where only its point is lit and "," where point and tail are lit;
// trailing blanks removed. " 5.0000" for five in FIX 4.
std::string ScreenText(const DisplayModel& screen);

}  // namespace oskel
