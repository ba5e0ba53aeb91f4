#pragma once

#include "engine/calculator.h"

namespace oskel {

// Write access to a calculator's machine state: for the helpers of the operations and for
// tests that set up a machine. Front ends never use it; they call the calculator's commands.
struct StateAccess {
    static MachineState& Of(Calculator& calculator) { return calculator; }
};

}  // namespace oskel
