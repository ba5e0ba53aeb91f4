#pragma once

#include "functions/extended.h"

namespace oskel {

// b to the power e in extended precision, as 10^x and y^x compute it. Integral exponents
// work for negative bases too; a fault (0 to a negative power, a negative base with a
// fractional exponent, a result beyond the extended range) throws a FloatFault.
Extended Power(Extended base, Extended exponent);

}  // namespace oskel
