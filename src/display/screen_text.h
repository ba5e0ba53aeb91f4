#pragma once

#include <string>

#include "display/display_model.h"

namespace oskel {

// The display as one line of text: for each position the character written there,
// followed by "." where only its point is lit and "," where point and tail are lit;
// trailing blanks removed. " 5.0000" for five in FIX 4.
std::string ScreenText(const DisplayModel& screen);

// The display as a person reads it aloud: the same characters without the blanks at the
// ends and with each run of blanks inside as one ("Error 0", "1.2345 -06").
std::string SpokenScreenText(const DisplayModel& screen);

// The lit annunciators as they read, separated by blanks ("f USER GRAD PRGM"; "" when none
// is lit). The "G" before "RAD" makes one word, GRAD.
std::string LitAnnunciatorText(const Annunciators& lit);

}  // namespace oskel
