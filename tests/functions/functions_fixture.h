#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/state_access.h"
#include "functions/float_fault.h"
#include "support/calculator_fixture.h"

namespace oskel::testing {

enum class AngleMode { Deg, Rad, Grad };

// A calculator whose stack and modes a test arranges directly.
class FunctionsTest : public CalculatorFixture {
protected:
    FunctionsTest() { Host.Messages.clear(); }  // what start-up showed

    MachineState& Machine() { return StateAccess::Of(Calc); }

    void SetStack(double x, double y = 0, double z = 0, double t = 0) { Machine().Registers = {x, y, z, t}; }
    void SetAngleMode(AngleMode mode) {
        Machine().Degs = mode == AngleMode::Deg;
        Machine().Rads = mode == AngleMode::Rad;
        Machine().Grads = mode == AngleMode::Grad;
    }
    double Z() const { return State().Registers[2]; }
    double T() const { return State().Registers[3]; }
    double LastX() const { return State().LastX; }

    bool Showed(const std::string& message) const {
        return std::find(Host.Messages.begin(), Host.Messages.end(), message) != Host.Messages.end();
    }
    bool ShowedNothing() const { return Host.Messages.empty(); }

    // The message of the floating-point fault that leaves `operation`, or "" for none.
    template <class Operation>
    static std::string FaultOf(Operation operation) {
        try {
            operation();
        } catch (const FloatFault& fault) {
            return fault.what();
        }
        return "";
    }
};

inline const std::string Overflow = "Floating point overflow";
inline const std::string DivisionByZero = "Floating point division by zero";
inline const std::string InvalidOperation = "Invalid floating point operation";

// The distance from `actual` to `reference` in units in the last place of `reference`.
inline double UlpsBetween(double actual, double reference) {
    if (actual == reference) return 0;
    const double ulp = std::nextafter(std::fabs(reference), INFINITY) - std::fabs(reference);
    return std::fabs(actual - reference) / ulp;
}

}  // namespace oskel::testing
