/*
 * Checks the factorial and Gamma routines directly, then through the calculator's factorial,
 * permutation and combination keys. The direct tests compare against correctly rounded references
 * within a relative error. They also pin the poles, the largest finite argument and the underflow
 * below -171.6 to exact values. The key tests arrange X and Y through the fixture and check that
 * only X is replaced and that LastX takes the old X. They also check that meaningless arguments
 * show Error 0 and leave the stack as arranged.
 */
#include <cmath>

#include "functions/special_functions.h"
#include "functions_fixture.h"

namespace oskel::testing {
namespace {

using special_functions::LargeResult;

// Gamma and factorial references, correctly rounded; the routines keep 1E-13.
constexpr double GammaTolerance = 1E-13;

// Relative error |actual − reference| / |reference|; every reference passed to it in this file is
// nonzero, so the division is defined.
double RelativeError(double actual, double reference) {
    return std::fabs(actual - reference) / std::fabs(reference);
}

TEST(SpecialFunctions, FactorialOfTableAndBeyond) {
    EXPECT_EQ(special_functions::FactorialOf(0), 1);
    EXPECT_EQ(special_functions::FactorialOf(5), 120);
    EXPECT_EQ(special_functions::FactorialOf(20), 2432902008176640000.0);
    EXPECT_EQ(special_functions::FactorialOf(22), 1124000727777607680000.0);
    EXPECT_EQ(special_functions::FactorialOf(33), 8.683317618811886E36);
    EXPECT_LE(RelativeError(special_functions::FactorialOf(34), 2.9523279903960416E38), GammaTolerance);
    EXPECT_LE(RelativeError(special_functions::FactorialOf(170), 7.257415615307999E306), GammaTolerance);
    // Past 170 the factorial no longer fits a double and the routine returns the finite
    // LargeResult; at -1 it is expected to return 1.
    EXPECT_EQ(special_functions::FactorialOf(171), LargeResult);
    EXPECT_EQ(special_functions::FactorialOf(-1), 1);
    // LargeResult sits four representable steps below DBL_MAX, toward zero.
    EXPECT_EQ(LargeResult,
              std::nextafter(std::nextafter(std::nextafter(std::nextafter(DBL_MAX, 0), 0), 0), 0));
}

TEST(SpecialFunctions, GammaOfAcrossItsRanges) {
    const std::pair<double, double> cases[] = {
        {1.5, 0.886226925452758},        {0.5, 1.772453850905516},
        {-0.5, -3.544907701811032},      {3.7, 4.170651783796604},
        {0.01, 99.4325851191506},        {-0.01, -100.58719796441078},
        {-3.3, 0.43851739219876307},     {20.5, 5.406242982335075E17},
        {-14.5, -9.382408602090835E-12}, {171.624376956302, 1.7976931348556614E308}};
    for (const auto& [x, reference] : cases)
        EXPECT_LE(RelativeError(special_functions::GammaOf(x), reference), GammaTolerance) << x;
    EXPECT_EQ(special_functions::GammaOf(2), 1);
    EXPECT_EQ(special_functions::GammaOf(3), 2);
}

TEST(SpecialFunctions, GammaOfPolesAndBeyondTheRange) {
    // At the poles the result is ±LargeResult, and the sign alternates: 0 and -4 give the negative
    // value, -3 the positive one.
    EXPECT_EQ(special_functions::GammaOf(0), -LargeResult);
    EXPECT_EQ(special_functions::GammaOf(-3), LargeResult);
    EXPECT_EQ(special_functions::GammaOf(-4), -LargeResult);
    EXPECT_EQ(special_functions::GammaOf(171.7), LargeResult);
    // Below -171.6 Gamma is tiny: a subnormal, then 0, never a fault.
    EXPECT_LE(RelativeError(special_functions::GammaOf(-171.5), 1.9316265431712E-310), 1E-9);
    EXPECT_EQ(special_functions::GammaOf(-179.5), 0);
    EXPECT_EQ(special_functions::GammaOf(-5000.5), 0);
}

TEST(SpecialFunctions, HelperRoutines) {
    const double table[] = {1, 2, 3};
    // The table is read highest power first with degree 2: (1·2 + 2)·2 + 3 = 11.
    EXPECT_EQ(special_functions::HornerEval(2, table, 2), 11);
    // The sign follows Gamma's: positive above zero, negative on (−1, 0), positive on (−2, −1),
    // and negative at 0 to agree with GammaOf(0).
    EXPECT_EQ(special_functions::GammaSignOf(0.5), 1);
    EXPECT_EQ(special_functions::GammaSignOf(0), -1);
    EXPECT_EQ(special_functions::GammaSignOf(-0.5), -1);
    EXPECT_EQ(special_functions::GammaSignOf(-1.5), 1);
    EXPECT_EQ(special_functions::GammaNearZero(1, 0), LargeResult);
    EXPECT_LE(RelativeError(special_functions::StirlingGamma(20.5), 5.406242982335075E17), GammaTolerance);
}

class FactorialTest : public FunctionsTest {};

TEST_F(FactorialTest, FactorialAndGammaOfX) {
    const std::pair<double, double> cases[] = {{0, 1},
                                               {1, 1},
                                               {5, 120},
                                               {20, 2432902008176640000.0},
                                               {33, 8.683317618811886E36},
                                               {34, 2.9523279903960416E38},
                                               {170, 7.257415615307999E306},
                                               {0.5, 0.886226925452758},
                                               {-0.5, 1.772453850905516},
                                               {-1.5, -3.544907701811032},
                                               {-172.5, 1.9316265431712E-310}};
    for (const auto& [x, reference] : cases) {
        // Y = 7 marks the rest of the stack, which must come through unchanged.
        SetStack(x, 7);
        // The key computes Gamma(x + 1): 0.5 gives Gamma(1.5) ≈ 0.886, −1.5 gives Gamma(−0.5) ≈
        // −3.545, and −172.5 gives a subnormal near 1.9E-310.
        Calc.fFaculteit();
        // Subnormals carry fewer significant bits, so results below −170 are held only to 1E-9.
        EXPECT_LE(RelativeError(X(), reference), x < -170 ? 1E-9 : GammaTolerance) << x;
        EXPECT_EQ(LastX(), x);
        EXPECT_EQ(Y(), 7);
    }
    EXPECT_TRUE(ShowedNothing());
}

TEST_F(FactorialTest, HugeArgumentsGiveTheLargeResultOrZero) {
    // 170.7 asks for Gamma(171.7), past the largest finite Gamma near 171.62; −180.5 asks for
    // Gamma(−179.5), which underflows to 0.
    const std::pair<double, double> cases[] = {{171, LargeResult},   {4294967301.0, LargeResult},
                                               {1E300, LargeResult}, {170.7, LargeResult},
                                               {-180.5, 0},          {-1E5 - 0.5, 0}};
    for (const auto& [x, expected] : cases) {
        SetStack(x);
        Calc.fFaculteit();
        EXPECT_EQ(X(), expected) << x;
    }
    EXPECT_TRUE(ShowedNothing());
}

TEST_F(FactorialTest, NegativeIntegersAreAnError) {
    for (double x : {-1.0, -3.0, -5E9, -1E300}) {
        SetStack(x, 7);
        Calc.fFaculteit();
        // Even on Error 0 LastX takes the rejected x, while X keeps it.
        EXPECT_TRUE(Showed("  Error 0  ")) << x;
        EXPECT_EQ(X(), x);
        EXPECT_EQ(LastX(), x);
        Host.Messages.clear();
    }
}

struct CountCase {
    double Y, X, Permutations, Combinations;
};

TEST_F(FactorialTest, PermutationsAndCombinationsReplaceXOnly) {
    // With Y = 5.2 and X = 2.7, P is 5!/2! = 120/2 = 60 and C is 5!/(2!·3!) = 120/12 = 10.
    const CountCase cases[] = {{5, 3, 60, 10},
                               {5.2, 2.7, 60, 10},  // truncated: Y − X = 2.5 for P, 5 and 2 for C
                               {5, 5, 120, 1},
                               {0, 0, 1, 1},
                               {52, 5, 311875200, 2598960},
                               {200, 2, 39800, 19900},
                               {1E6, 3, 9.99997000002E17, 1.66666166667E17},
                               {1000, 500, LargeResult, 2.7028824094543655E299},
                               {1E300, 1E300, LargeResult, 1},
                               // Y − X has more digits than even extended precision holds
                               {1E20, 3, 1E60, 1.6666666666666667E59},
                               {1E20, 2.5, 1E60, 5E39}};
    // For 1E20 and 3, P ≈ (1E20)³ = 1E60 and C = P/3! ≈ 1.667E59. With X = 2.5, C takes X as 2 and
    // gives 1E40/2 = 5E39. For 1000 and 500, P overflows to LargeResult while C stays finite.
    for (const CountCase& c : cases) {
        SetStack(c.X, c.Y, 8, 9);
        // P replaces X only: Y and Z stay, and LastX takes the old X; the stack is then rearranged
        // the same way for C.
        Calc.fPyx();
        EXPECT_LE(RelativeError(X(), c.Permutations), GammaTolerance) << c.Y << " P " << c.X;
        EXPECT_EQ(Y(), c.Y);
        EXPECT_EQ(Z(), 8);
        EXPECT_EQ(LastX(), c.X);
        SetStack(c.X, c.Y, 8, 9);
        Calc.gCxy();
        EXPECT_LE(RelativeError(X(), c.Combinations), GammaTolerance) << c.Y << " C " << c.X;
        EXPECT_EQ(Y(), c.Y);
        EXPECT_EQ(LastX(), c.X);
    }
    EXPECT_TRUE(ShowedNothing());
}

TEST_F(FactorialTest, CountsWithoutMeaningAreAnError) {
    // Each pair is (Y, X): Y below X, a negative Y or X, or 2.9 and 3.1, which truncate to 2 and 3
    // and so still have Y below X.
    const std::pair<double, double> cases[] = {{3, 5}, {-5, 2}, {5, -1}, {5, -0.5}, {2.9, 3.1}};
    for (const auto& [y, x] : cases) {
        for (auto method : {&Calculator::fPyx, &Calculator::gCxy}) {
            SetStack(x, y, 8, 9);
            (Calc.*method)();
            EXPECT_TRUE(Showed("  Error 0  ")) << y << ", " << x;
            // An error leaves all four registers as arranged, while LastX still takes X.
            EXPECT_EQ(State().Registers, (std::array<double, 4>{x, y, 8, 9}));
            EXPECT_EQ(LastX(), x);
            Host.Messages.clear();
        }
    }
}

}  // namespace
}  // namespace oskel::testing
