#pragma once

#include <array>
#include <optional>

#include "functions/extended.h"

namespace oskel {

// The leading decimal digits of a positive finite value, rounded half up exactly:
// value ~ 0.d1 d2 ... dCount x 10^Exponent. Trailing zeros are kept.
struct SignificantDigits {
    std::array<char, 20> Digits{};
    int Count = 0;
    int Exponent = 0;
};

// `magnitude` (positive, finite) rounded half up to `count` significant digits (1..19),
// decided on its exact binary value.
SignificantDigits RoundToSignificant(Extended magnitude, int count);

// `magnitude` (non-negative, finite) times 10^scale, rounded half up to an integer.
// Nothing when the result or its computation does not fit into 128 bits.
std::optional<unsigned __int128> ScaledHalfUp(Extended magnitude, int scale);

}  // namespace oskel
