#include "functions/decimal_rounding.h"

#include "functions/float_fault.h"

namespace oskel {

double DecimalRound(Extended value, int places) {
    // The step is 10^-places held as a double, so the rounding inherits its tiny error:
    // 1.005 rounds to 1 at two places, as 1.005 is stored slightly below 1.005.
    const double step = static_cast<double>(1 / Pow(10, places));
    const std::int64_t steps = CheckedRoundToInt64(value / step);
    return StoreDouble(steps * static_cast<Extended>(step));
}

}  // namespace oskel
