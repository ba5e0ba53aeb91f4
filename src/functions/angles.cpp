#include "functions/angles.h"

#include <cmath>

namespace oskel {

namespace {

// The current unit's measure of a whole turn: 360 in DEG mode, 400 in GRAD mode.
long double UnitsPerTurn(const MachineState& state) {
    return state.Degs ? 360 : 400;
}

}  // namespace

long double ToRadians(long double angle, const MachineState& state) {
    if (IsRadianMode(state)) return angle;
    return angle / UnitsPerTurn(state) * 2 * PiExtended;
}

long double ReducedToRadians(long double angle, const MachineState& state) {
    if (IsRadianMode(state)) return angle;
    return ToRadians(std::fmod(angle, UnitsPerTurn(state)), state);  // fmod is exact
}

long double FromRadians(long double radians, const MachineState& state) {
    if (IsRadianMode(state)) return radians;
    return radians * UnitsPerTurn(state) / TwoPiExtended;
}

long double PolarAngleFromRadians(long double radians, const MachineState& state) {
    if (IsRadianMode(state)) return radians;
    return radians / TwoPiExtended * UnitsPerTurn(state);
}

}  // namespace oskel
