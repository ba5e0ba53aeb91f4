#pragma once

#include <cstdint>

namespace oskel {

// significand × 2^twos × 10^scale rounded half up to an integer, exactly, for every
// exponent of the extended range. The result must fit into 128 bits (the caller picks
// `scale` so that it has about twenty digits). Slower than the 128-bit arithmetic of
// the usual cases: it serves the far ends of the range.
unsigned __int128 ExactScaledHalfUp(std::uint64_t significand, int twos, int scale);

}  // namespace oskel
