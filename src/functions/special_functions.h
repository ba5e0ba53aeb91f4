#pragma once

#include <cstdint>

namespace oskel::special_functions {

// The special functions behind x!, Py,x and Cy,x: doubles in, doubles out, no state.

// The result for arguments beyond the range: just below the largest double.
extern const double LargeResult;

// n! for n = 0..170 (a table up to 33!, beyond that Gamma), LargeResult above 170, and 1
// for a negative n.
double FactorialOf(std::int32_t n);
// The Gamma function: a rational fit near 2..3, polynomials near 0, the Stirling series
// above 13 and the reflection formula below -13. Poles give ±LargeResult.
double GammaOf(double x);
// Gamma by the Stirling series, for x > 13.
double StirlingGamma(double x);
// g × Gamma(z) for |z| ≤ 1/32, where g is the product gathered in shifting z there.
double GammaNearZero(double g, double z);
// The polynomial with the given coefficients (highest degree first) at z; each step is
// rounded to a double.
double HornerEval(double z, const double* table, int degree);
// The sign Gamma has at x: +1 for x > 0, alternating between the poles below.
double GammaSignOf(double x);

}  // namespace oskel::special_functions
