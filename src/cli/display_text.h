#pragma once

#include <string>

#include "display/display_model.h"

namespace oskel::cli {

// The display as one line: each position's character, then "." where only its point
// is lit and "," where point and tail are lit; trailing blanks removed.
std::string DisplayText(const DisplayModel& screen);

}  // namespace oskel::cli
