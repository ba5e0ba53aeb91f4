#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "functions/extended.h"

namespace oskel {

// A floating-point fault that an operation did not guard. It leaves Execute; the key
// handler shows its message with a full stop appended, the run loop stops the run.
class FloatFault : public std::runtime_error {
public:
    enum class Kind { Overflow, DivisionByZero, Invalid };

    explicit FloatFault(Kind kind);
    Kind FaultKind() const { return KindValue; }

private:
    Kind KindValue;
};

// A computed value as the registers take it: an infinite value from finite operands
// is an overflow, a NaN an invalid operation, and so is a finite extended value that
// does not fit into a double. Underflow rounds silently.
Extended Checked(Extended value);
double StoreDouble(Extended value);
// Y / X with the division-by-zero and 0/0 faults of the hardware.
Extended CheckedDivide(Extended y, Extended x);
// The conversion of a value to a 64-bit integer, rounded to nearest (ties to even) or
// truncated; a value outside the 64-bit range is an invalid operation.
std::int64_t CheckedRoundToInt64(Extended value);
std::int64_t CheckedTruncToInt64(Extended value);

}  // namespace oskel
