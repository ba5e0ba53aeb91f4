// Σ+, Σ−, CLEAR Σ and what is computed from the sums in R0..R5.
#include <cfloat>
#include <cmath>

#include "functions/operation_support.h"

namespace oskel {

namespace {

enum SumRegister { N = 0, SumX = 1, SumX2 = 2, SumY = 3, SumY2 = 4, SumXY = 5 };

// n Σx² − (Σx)², n² times the variance. Data that do not vary leave a value that only
// rounding moved away from 0 (three times 0.1 gives about -9E-18): it counts as 0.
Extended Spread(Extended n, Extended sum, Extended sumOfSquares) {
    const Extended spread = n * sumOfSquares - sum * sum;
    const Extended roundingNoise = 4 * DBL_EPSILON * Abs(n) * Abs(n * sumOfSquares);
    return Abs(spread) <= roundingNoise ? 0 : spread;
}

// The fitted line y = m·x + b: intercept b and slope m. All x equal has no line.
struct Line {
    double Intercept;
    double Slope;
};

Line FitLine(const std::array<double, 21>& r) {
    if (Spread(r[N], r[SumX], r[SumX2]) == 0) throw FloatFault(FloatFault::Kind::DivisionByZero);
    const Extended n = r[N];
    // The means are stored as doubles before they enter the line.
    const Extended meanX = StoreDouble(CheckedDivide(r[SumX], n));
    const Extended meanY = StoreDouble(CheckedDivide(r[SumY], n));
    const Extended divisor = r[SumX2] - n * meanX * meanX;
    const double intercept = StoreDouble(CheckedDivide(meanY * r[SumX2] - meanX * r[SumXY], divisor));
    const double slope = StoreDouble(CheckedDivide(r[SumXY] - n * meanX * meanY, divisor));
    return {intercept, slope};
}

// The correlation coefficient; rounding cannot take it beyond ±1.
double Correlation(const std::array<double, 21>& r) {
    const Extended n = r[N];
    const Extended spreads = Spread(n, r[SumX], r[SumX2]) * Spread(n, r[SumY], r[SumY2]);
    const Extended covariance = n * r[SumXY] - static_cast<Extended>(r[SumX]) * r[SumY];
    const Extended coefficient = CheckedDivide(covariance, Checked(Sqrt(spreads)));
    return StoreDouble(Fmax(-1, Fmin(1, coefficient)));
}

// One accumulation per register, in the order of the registers; a fault leaves the
// registers already updated as they are.
void Accumulate(MachineState& state, Extended sign) {
    const Extended x = state.Registers[0], y = state.Registers[1];
    auto& r = state.Memory;
    r[N] = StoreDouble(r[N] + sign);
    r[SumX] = StoreDouble(r[SumX] + sign * x);
    r[SumX2] = StoreDouble(r[SumX2] + sign * (x * x));
    r[SumY] = StoreDouble(r[SumY] + sign * y);
    r[SumY2] = StoreDouble(r[SumY2] + sign * (y * y));
    r[SumXY] = StoreDouble(r[SumXY] + sign * (x * y));
    state.Registers[0] = r[N];
    state.EndOperation();
}

}  // namespace

void Calculator::SigmaPlus() {
    LastX = Registers[0];
    Accumulate(*this, +1);
}

void Calculator::gSigmaMinus() {
    Accumulate(*this, -1);
}

void Calculator::fClearSigma() {
    Registers = {};
    for (int i = N; i <= SumXY; ++i) Memory[i] = 0;
    EndOperation();
}

void Calculator::gMeanX() {
    Enter();  // before the division: with n = 0 the stack has lifted all the same
    Guarded(*this, StatisticsError, [this] {
        const double meanX = StoreDouble(CheckedDivide(Memory[SumX], Memory[N]));
        const double meanY = StoreDouble(CheckedDivide(Memory[SumY], Memory[N]));
        Registers[0] = meanX;
        Registers[1] = meanY;
        EndOperation();
    });
}

void Calculator::gStandardDev() {
    Guarded(*this, StatisticsError, [this] {
        const Extended n = Memory[N];
        if (n <= 1) throw FloatFault(FloatFault::Kind::DivisionByZero);
        const Extended samples = (n - 1) * n;
        const double sx = StoreDouble(Sqrt(Spread(n, Memory[SumX], Memory[SumX2]) / samples));
        const double sy = StoreDouble(Sqrt(Spread(n, Memory[SumY], Memory[SumY2]) / samples));
        Enter();
        Registers[0] = sx;
        Registers[1] = sy;
        EndOperation();
    });
}

void Calculator::fLR() {
    Guarded(*this, StatisticsError, [this] {
        const Line line = FitLine(Memory);
        Registers[0] = line.Intercept;
        Registers[1] = line.Slope;
        EndOperation();
    });
}

void Calculator::fyr() {
    LastX = Registers[0];
    Guarded(*this, StatisticsError, [this] {
        const Line line = FitLine(Memory);
        const double estimate =
            StoreDouble(static_cast<Extended>(line.Slope) * Registers[0] + line.Intercept);
        Enter();
        Registers[0] = estimate;
        // With all y equal there is no correlation: the error comes with ŷ already in X.
        Registers[1] = Correlation(Memory);
        EndOperation();
    });
}

void Calculator::RCLSigma() {
    Enter();
    Registers[0] = Memory[SumY];
    Enter();
    Registers[0] = Memory[SumX];
    EndOperation();
}

}  // namespace oskel
