#pragma once

#include <string>
#include <string_view>

#include "functions/extended.h"

namespace oskel {

// What the four number formats need to know besides the number.
struct FormatSettings {
    int RadixLength = 4;          // FIX, SCI: decimals; ENG: digits after the first one
    int NumberOfDigits = 11;      // SCI, ENG: mantissa text plus exponent field
    int ExponentSize = 2;         // SCI, ENG: least digits of the exponent field
    char DecimalSeparator = '.';  // of the number texts
    char RadixCharacter = ',';    // of the display text
    char GroupCharacter = '.';
};

// The display texts of a finished number: a sign position, then the mantissa, and in SCI
// and ENG the exponent field. FIX falls back to SCI when ten digits cannot show the number.
std::string FixText(Extended value, const FormatSettings& settings);
std::string SciText(Extended value, const FormatSettings& settings);
std::string EngText(Extended value, const FormatSettings& settings);

// The display text of a number being keyed: every keyed character kept, digits grouped.
std::string EditingText(std::string_view entry, const FormatSettings& settings);

}  // namespace oskel
