// →RAD, →DEG, →R and →P.
#include <cmath>

#include "functions/angles.h"
#include "functions/operation_support.h"

namespace oskel {

// The two angle conversions ignore the angle mode and leave LAST X alone.
void Calculator::fToRAD() {
    Registers[0] = StoreDouble(Registers[0] / Extended(360) * 2 * PiExtended);
    EndOperation();
}

void Calculator::gToDEG() {
    Registers[0] = StoreDouble(Registers[0] / TwoPiExtended * 360);
    EndOperation();
}

void Calculator::fToRadSys() {
    LastX = Registers[0];
    // No rounding to 10 places here: 1 ENTER 90 →R leaves 6.123233995736766E-17 in X.
    const double theta = StoreDouble(ReducedToRadians(Registers[1], *this));
    const Extended r = Registers[0];
    const double x = StoreDouble(Cos(theta) * r);
    const double y = StoreDouble(Sin(theta) * r);
    Registers[0] = x;
    Registers[1] = y;
    EndOperation();
}

void Calculator::gToPolar() {
    LastX = Registers[0];
    const Extended x = Registers[0], y = Registers[1];
    const double r = StoreDouble(Sqrt(x * x + y * y));
    // The origin has the angle 0, also for a negative zero in X.
    const double theta = x == 0 && y == 0 ? 0.0 : StoreDouble(Atan2(y, x));
    Registers[0] = r;
    Registers[1] = StoreDouble(PolarAngleFromRadians(theta, *this));
    EndOperation();
}

}  // namespace oskel
