#include "functions/angles.h"

namespace oskel {

namespace {

// The current unit's measure of a whole turn: 360 in DEG mode, 400 in GRAD mode.
Extended UnitsPerTurn(const MachineState& state) {
    return state.Degs ? 360 : 400;
}

}  // namespace

Extended ToRadians(Extended angle, const MachineState& state) {
    if (IsRadianMode(state)) return angle;
    return angle / UnitsPerTurn(state) * 2 * PiExtended;
}

Extended ReducedToRadians(Extended angle, const MachineState& state) {
    if (IsRadianMode(state)) return angle;
    return ToRadians(Fmod(angle, UnitsPerTurn(state)), state);  // fmod is exact
}

Extended FromRadians(Extended radians, const MachineState& state) {
    if (IsRadianMode(state)) return radians;
    return radians * UnitsPerTurn(state) / TwoPiExtended;
}

Extended PolarAngleFromRadians(Extended radians, const MachineState& state) {
    if (IsRadianMode(state)) return radians;
    return radians / TwoPiExtended * UnitsPerTurn(state);
}

}  // namespace oskel
