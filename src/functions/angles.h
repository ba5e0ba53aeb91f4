#pragma once

#include "engine/machine_state.h"
#include "functions/extended.h"

namespace oskel {

// π as the π key stores it, and in extended precision for the angle conversions.
inline constexpr double StoredPi = 3.141592653589793;
inline constexpr Extended PiExtended = ExtendedFromParts(false, 0xC90FDAA22168C235, -62);
inline constexpr Extended TwoPiExtended = 2 * PiExtended;

// DEG is tested first and GRAD second; with neither set the unit is the radian.
inline bool IsRadianMode(const MachineState& state) {
    return !state.Degs && !state.Grads;
}

// An angle in the current unit converted to radians (X ÷ 360 × 2π in DEG mode).
Extended ToRadians(Extended angle, const MachineState& state);
// The same after taking whole turns off, so that huge angles in degrees or grads keep
// their meaning; angles below one turn convert exactly as ToRadians.
Extended ReducedToRadians(Extended angle, const MachineState& state);
// An angle in radians converted to the current unit as the inverse functions convert it,
// multiplying first (a × 360 ÷ 2π in DEG mode).
Extended FromRadians(Extended radians, const MachineState& state);
// The same as →P converts its angle, dividing first (θ ÷ 2π × 360 in DEG mode); the two
// orders can round to neighbouring doubles.
Extended PolarAngleFromRadians(Extended radians, const MachineState& state);

}  // namespace oskel
