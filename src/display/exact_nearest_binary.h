#pragma once

#include <optional>
#include <string_view>

#include "display/decimal_conversion.h"

namespace oskel {

// The number of the format nearest to ±digits × 10^exponent, ties to even, decided exactly
// with big integers: slow, but for every number. The digits are decimal digits, the first
// not zero; the caller keeps the exponent within the format's reach.
std::optional<BinaryNumber> ExactNearestBinary(bool negative, std::string_view digits, int exponent,
                                               const ReadFormat& format);

}  // namespace oskel
