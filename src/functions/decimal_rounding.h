#pragma once

#include "functions/extended.h"

namespace oskel {

// `value` rounded to `places` decimal places, ties to even, as SIN, COS and TAN round in
// DEG and GRAD mode and as RND rounds X. A value with too many digits before that place
// (|value| × 10^places of 2^63 or more) is an invalid operation (a FloatFault).
double DecimalRound(Extended value, int places);

}  // namespace oskel
