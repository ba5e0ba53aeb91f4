#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "functions/extended.h"

namespace oskel {

// The general number text: at most `precision` significant digits (rounded half up),
// fixed notation for exponents -3..precision, else exponent form: "1234.5", "1E-5",
// "1.23456789012346E17", "INF", "NAN".
std::string GeneralNumberText(Extended value, int precision, char decimalSeparator);

// The exponent number text: "1.234560000E+2" (precision significant digits).
std::string ExponentNumberText(Extended value, int precision, char decimalSeparator);

// Reads a number text into the nearest double: optional sign, digits with at most one
// separator, optional exponent part; surrounding blanks ignored. Nothing when the text is
// no number or too large for a double.
std::optional<double> ReadNumber(std::string_view text, char decimalSeparator);

// As ReadNumber, but a number beyond the largest double reads into the extended range:
// the 15-digit text of a double next to the largest one lies just beyond it.
std::optional<Extended> ReadWideNumber(std::string_view text, char decimalSeparator);

// trunc(x * 10^n + 0.5) / 10^n in extended precision, stored as a double.
double RoundDecimals(Extended x, int n);

}  // namespace oskel
