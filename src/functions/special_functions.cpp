/*
 * Computes Gamma and factorials from doubles, with no shared state. GammaOf picks a route by
 * argument: poles and overflow give ±LargeResult, |x| ≤ 13 goes to DirectGamma, larger x to the
 * Stirling series and x below −13 to the reflection formula built on it. DirectGamma shifts the
 * argument into 2..3 for a rational fit, or toward 0 for GammaNearZero, and multiplies or divides
 * by the factors it passes. Each polynomial runs through HornerEval, which rounds every step to a
 * double, and FactorialOf takes its table values before falling back on GammaOf.
 */
#include "functions/special_functions.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "functions/angles.h"
#include "functions/float_fault.h"

namespace oskel::special_functions {

namespace {

constexpr double GammaOverflowLimit = 171.624376956302;
constexpr double DirectRangeLimit = 13;
// StirlingCorrection evaluates the table in w up to this argument and the exact coefficients
// C1..C6 above it.
constexpr double SeriesSwitch = 1024;
// DirectGamma stops shifting once z ≤ 1/32 and hands it to GammaNearZero.
constexpr double SmallBand = 0.03125;
constexpr double ReflectionFloor = 1.7475689218952306E-308;
constexpr Extended SqrtTwoPi = ExtendedFromParts(false, 0xA06C98FFB1382CB3, -62);
constexpr int LargestFactorial = 170;

// n! for n = 0..33: exact up to 22!, the nearest double beyond.
// clang-format off
constexpr std::array<double, 34> Factorials = {
    1.0, 1.0, 2.0, 6.0, 24.0, 120.0, 720.0, 5040.0, 40320.0, 362880.0, 3628800.0,
    39916800.0, 479001600.0, 6227020800.0, 87178291200.0, 1307674368000.0,
    20922789888000.0, 355687428096000.0, 6402373705728000.0, 121645100408832000.0,
    2432902008176640000.0, 51090942171709440000.0, 1124000727777607680000.0,
    25852016738884976640000.0, 620448401733239439360000.0, 15511210043330985984000000.0,
    403291461126605635584000000.0, 10888869450418352160768000000.0,
    304888344611713860501504000000.0, 8841761993739701954543616000000.0,
    265252859812191058636308480000000.0, 8222838654177922817725562880000000.0,
    263130836933693530167218012160000000.0, 8683317618811886495518194401280000000.0};

// These tables list coefficients highest degree first, as HornerEval reads them, and end with the
// constant term.
constexpr double StirlingCorr[] = {
    0.0007147391378143611,  -2.363848809501759E-05, -0.000595023755405633,
    6.989332260623193E-05,  0.0007840334842744753,  -0.00022947197478731854,
    -0.0026813271618763043, 0.003472222222230075,   0.08333333333333331};
constexpr double NearZeroPos[] = {
    -0.00119394505138151, 0.00722059947803691, -0.009622023360406271,
    -0.042197733607059154, 0.1665386113720805, -0.04200263503403344,
    -0.655878071520254,   0.5772156649015329,  1.0};
// Evaluated at −z for negative z.
constexpr double NearZeroNeg[] = {
    0.0011333741672438944, 0.00722083726189317,  0.009621911155035977,
    -0.04219773343731192,  -0.16653861139444134, -0.04200263503402113,
    0.6558780715202537,    0.5772156649015329,   -1.0};
constexpr double GammaNum[] = {
    4.212760487471622E-05, 0.00045429319606080093, 0.004092666828394036, 0.023853632434611083,
    0.11130628160193616,   0.36295154366402393,    0.8378004301573126,   1.0};
constexpr double GammaDen[] = {
    -1.3971485174761705E-05, 0.0002346584059160635, -0.0012377992466531523,
    -0.0007955933682494738,  0.02773706565840073,   -0.04633887671244534,
    -0.22435109056703292,    0.41501609505884557,   1.0};
// clang-format on

// The magnitudes of the first six Stirling coefficients, for arguments above 1024.
constexpr Extended C1 = Extended(1) / 12, C2 = Extended(1) / 288, C3 = Extended(139) / 51840,
                   C4 = Extended(571) / 2488320, C5 = Extended(163879) / 209018880,
                   C6 = Extended(5246819) / 75246796800;

double Rounded(Extended value) {
    return static_cast<double>(value);
}

double StirlingCorrection(double w, double x) {
    if (x <= SeriesSwitch) return HornerEval(w, StirlingCorr, 8);
    // Alternating signs, each step computed in Extended and rounded to a double.
    double c = Rounded(C6 * w + C5);
    c = Rounded(c * w - C4);
    c = Rounded(c * w - C3);
    c = Rounded(c * w + C2);
    return Rounded(c * w + C1);
}

// Gamma by the Stirling series without the rounding to double, so that it serves
// the reflection below -171.6 where Gamma itself is far beyond the double range.
Extended StirlingGammaExtended(double x) {
    // The result is exp((x − ½)·ln x − x)·√(2π)·(1 + w·c) with w = 1/x.
    const double w = Rounded(1 / Extended(x));
    const double c = StirlingCorrection(w, x);
    const Extended lx = x;
    return Exp((lx - Extended(0.5)) * Log(lx) - lx) * SqrtTwoPi * (static_cast<Extended>(w) * c + 1);
}

// Gamma(x) for x < -13 by the reflection formula. Where Gamma(|x|) or the divisor lies
// beyond the double range, Gamma(x) is tiny: it becomes 0 or a subnormal, never a fault.
double ReflectedGamma(double x, double sign) {
    const double q = std::fabs(x);
    // This takes the nearest integer to q, so z lies in −0.5..0.5: q = 14.7 gives i = 15 and z =
    // −0.3.
    double i = std::trunc(q);
    double z = q - i;
    if (z > 0.5) {
        i += 1;
        z = q - i;
    }
    // Since z differs from q by an integer, this is q·|sin πq|; then |Gamma(−q)| = π / (q·|sin
    // πq|·Gamma(q)).
    const Extended sine = Abs(q * Sin(PiExtended * z));
    const Extended p = sine * (q <= GammaOverflowLimit ? StirlingGamma(q) : StirlingGammaExtended(q));
    if (p > DBL_MAX) {
        const double tiny = Rounded(PiExtended / p);
        // An underflow to zero returns +0, not a signed zero.
        return tiny == 0 ? 0.0 : sign * tiny;
    }
    const double divisor = Rounded(p);
    // At or below the floor the quotient is not formed, and the result becomes ±LargeResult.
    if (divisor <= ReflectionFloor) return sign * LargeResult;
    return sign * Rounded(PiExtended / divisor);
}

// Gamma(x) for |x| ≤ 13 with g := 1: shift z into 2..3 (or near 0), gathering the factors.
double DirectGamma(double x) {
    double z = x;
    double g = 1;
    // Gamma(z) = (z−1)·Gamma(z−1): for x = 4.5, g becomes 3.5·2.5 and z becomes 2.5.
    while (z >= 3) {
        z = z - 1;
        g = g * z;
    }
    // For x = −1.5, g is divided by −1.5, and z becomes −0.5 and then 0.5.
    while (z < -SmallBand) {
        g = g / z;
        z = z + 1;
    }
    if (z <= SmallBand) return GammaNearZero(g, z);
    while (z < 2) {
        g = g / z;
        z = z + 1;
    }
    // At z = 2 Gamma is 1, so the gathered product is the result.
    if (z == 2 || z == 3) return g;
    z = z - 2;
    return Rounded(g * static_cast<Extended>(HornerEval(z, GammaNum, 7)) / HornerEval(z, GammaDen, 8));
}

}  // namespace

const double LargeResult = 1.797693134862315E308;

double FactorialOf(std::int32_t n) {
    // Negative n gives 1, and n from 34 to 170 goes through Gamma(n + 1).
    if (n < 0) return 1;
    if (n > LargestFactorial) return LargeResult;
    if (n < static_cast<std::int32_t>(Factorials.size())) return Factorials[n];
    return GammaOf(n + 1.0);
}

double GammaOf(double x) {
    const double sign = GammaSignOf(x);
    // GammaSignOf(0) is −1, so x = 0 gives −LargeResult.
    if (x == 0 || (x < 0 && std::trunc(x) == x)) return sign * LargeResult;
    if (x > GammaOverflowLimit) return LargeResult;
    const double q = std::fabs(x);
    if (q > DirectRangeLimit) return x > 0 ? StirlingGamma(x) : ReflectedGamma(x, sign);
    return DirectGamma(x);
}

double StirlingGamma(double x) {
    return StoreDouble(StirlingGammaExtended(x));
}

double GammaNearZero(double g, double z) {
    if (z == 0) return LargeResult;
    if (z > 0) return Rounded(g / (z * static_cast<Extended>(HornerEval(z, NearZeroPos, 8))));
    return Rounded(g / (-z * static_cast<Extended>(HornerEval(-z, NearZeroNeg, 8))));
}

double HornerEval(double z, const double* table, int degree) {
    double accumulator = table[0];
    for (int i = 1; i <= degree; ++i) {
        // The multiply-add is computed in Extended, then rounded to a double before the next step.
        accumulator = Rounded(static_cast<Extended>(accumulator) * z + table[i]);
    }
    return accumulator;
}

double GammaSignOf(double x) {
    if (x > 0) return 1;
    // Gamma is negative on (−1, 0), where trunc gives 0, and positive on (−2, −1), where it gives
    // 1.
    return std::fmod(std::trunc(std::fabs(x)), 2) == 0 ? -1 : 1;
}

}  // namespace oskel::special_functions
