#pragma once

#include <cmath>

namespace oskel {

// Whether two doubles hold the same number: equal with the same sign (so 0 and -0 differ,
// as CHS on a zero shows), or both NaN.
inline bool SameNumber(double a, double b) {
    return a == b ? std::signbit(a) == std::signbit(b) : std::isnan(a) && std::isnan(b);
}

}  // namespace oskel
