#include "functions/angles.h"

#include <cmath>

namespace oskel {

long double ToRadians(long double angle, const MachineState& state) {
    if (state.Degs) return angle / 360 * 2 * PiExtended;
    if (state.Grads) return angle / 400 * 2 * PiExtended;
    return angle;
}

long double ReducedToRadians(long double angle, const MachineState& state) {
    if (state.Degs) angle = std::fmod(angle, 360);  // fmod is exact
    else if (state.Grads) angle = std::fmod(angle, 400);
    return ToRadians(angle, state);
}

long double FromRadians(long double radians, const MachineState& state) {
    if (state.Degs) return radians * 360 / TwoPiExtended;
    if (state.Grads) return radians * 400 / TwoPiExtended;
    return radians;
}

}  // namespace oskel
