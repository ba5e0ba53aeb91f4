#pragma once

#include <cstdint>
#include <optional>

#include "display/decimal_conversion.h"

namespace oskel {

// The quick way to the number of the format nearest to ±significand × 10^exponent: one
// product with the first 128 bits of 5^exponent, whose error is too small to matter for
// nearly every number. Nothing where it cannot decide: a number too near halfway between
// two of the format, a result below the normal range or beyond the largest number, an
// exponent beyond the table. The exact way decides those.
std::optional<BinaryNumber> QuickNearestBinary(bool negative, std::uint64_t significand, int exponent,
                                               const ReadFormat& format);

}  // namespace oskel
