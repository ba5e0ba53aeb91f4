/*
 * Tests one-argument functions through a parameterised suite: it sets the angle mode and the
 * stack, calls a member-function pointer, and checks X, LAST X and the unchanged Y and T. A second
 * suite checks guarded functions, which show an error text and leave the registers. A third checks
 * unguarded ones, whose fault leaves the operation. Fixed tests then cover powers, percent,
 * rounding in each display format and the three angle-mode keys.
 */
#include <cfloat>

#include "functions_fixture.h"

namespace oskel::testing {
namespace {

using Operation = void (Calculator::*)();

// One-number functions: X in, result out; LAST X takes X, Y stays. Ulps 0 means exact;
// otherwise the reference is the correctly rounded value of the function.
struct UnaryCase {
    const char* Name;
    Operation Method;
    AngleMode Mode;
    double Argument;
    double Expected;
    double Ulps;
};

class UnaryFunctionTest : public FunctionsTest, public ::testing::WithParamInterface<UnaryCase> {};

TEST_P(UnaryFunctionTest, ReplacesXAndSavesLastX) {
    const UnaryCase& c = GetParam();
    SetAngleMode(c.Mode);
    SetStack(c.Argument, 11, 12, 13);
    // Lift is cleared before the call, so the check after it shows that the function itself
    // enables the lift.
    Machine().StackLiftEnabled = false;
    (Calc.*c.Method)();
    // An Ulps of 0 demands the very same double, so a result that is only close fails.
    if (c.Ulps == 0) {
        EXPECT_EQ(X(), c.Expected);
    } else {
        EXPECT_LE(UlpsBetween(X(), c.Expected), c.Ulps) << X();
    }
    EXPECT_EQ(LastX(), c.Argument);
    EXPECT_EQ(Y(), 11);
    // Y staying 11 and T staying 13 show that a one-number function neither lifts nor drops the
    // stack.
    EXPECT_EQ(T(), 13);
    EXPECT_TRUE(State().StackLiftEnabled);
    EXPECT_TRUE(ShowedNothing());
}

constexpr auto Deg = AngleMode::Deg;
constexpr auto Rad = AngleMode::Rad;
constexpr auto Grad = AngleMode::Grad;

// Results far below range, such as e^-1000, 10^-400 and 10^-6000, become 0 without an error.
// Results far above range instead show an error, as the Guards suite checks.
INSTANTIATE_TEST_SUITE_P(
    PowersAndParts, UnaryFunctionTest,
    ::testing::Values(UnaryCase{"SquareRoot", &Calculator::SquareRoot, Deg, 2, 1.4142135623730951, 0.5},
                      UnaryCase{"SquareRootOf16", &Calculator::SquareRoot, Deg, 16, 4, 0},
                      UnaryCase{"EPower", &Calculator::RaiseToEPower, Deg, 1, 2.718281828459045, 0.5},
                      UnaryCase{"EPowerUnderflows", &Calculator::RaiseToEPower, Deg, -1000, 0, 0},
                      UnaryCase{"TenPower", &Calculator::RaiseTo10Power, Deg, 0.5, 3.1622776601683795, 0.5},
                      UnaryCase{"TenPowerExact", &Calculator::RaiseTo10Power, Deg, 22, 1E22, 0},
                      UnaryCase{"TenPowerNegative", &Calculator::RaiseTo10Power, Deg, -5, 1E-5, 0},
                      UnaryCase{"TenPowerUnderflows", &Calculator::RaiseTo10Power, Deg, -400, 0, 0},
                      UnaryCase{"TenPowerFarBelowRange", &Calculator::RaiseTo10Power, Deg, -6000, 0, 0},
                      UnaryCase{"Reciprocal", &Calculator::Reciproke, Deg, 8, 0.125, 0},
                      UnaryCase{"Square", &Calculator::gSquare, Deg, -3, 9, 0},
                      UnaryCase{"NaturalLog", &Calculator::gNatLog, Deg, 10, 2.302585092994046, 0.5},
                      UnaryCase{"TenLog", &Calculator::gTenLog, Deg, 2, 0.3010299956639812, 0.5},
                      UnaryCase{"TenLogExact", &Calculator::gTenLog, Deg, 1000, 3, 0},
                      UnaryCase{"Absolute", &Calculator::gAbsolut, Deg, -2.5, 2.5, 0},
                      UnaryCase{"Integer", &Calculator::gInt, Deg, -2.5, -2, 0},
                      UnaryCase{"Fraction", &Calculator::fFrac, Deg, -2.5, -0.5, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Degree and grad arguments land on exact zeros, halves and ones; 3600000030° is ten million whole
// turns plus 30°, so its sine must still be exactly 0.5. Tan135Deg passes -135, whose tangent is
// also 1. Radian arguments are doubles near π, so they give the small nonzero sine and cosine of
// those doubles. ArcSinDeg expects 30.000000000000004 with no slack: the converted double, not 30.
INSTANTIATE_TEST_SUITE_P(
    Trigonometry, UnaryFunctionTest,
    ::testing::Values(
        UnaryCase{"Sin30Deg", &Calculator::Sinus, Deg, 30, 0.5, 0},
        UnaryCase{"Sin180Deg", &Calculator::Sinus, Deg, 180, 0, 0},
        UnaryCase{"Cos60Deg", &Calculator::Cosinus, Deg, 60, 0.5, 0},
        UnaryCase{"Cos90Deg", &Calculator::Cosinus, Deg, 90, 0, 0},
        UnaryCase{"Tan45Deg", &Calculator::Tangens, Deg, 45, 1, 0},
        UnaryCase{"Tan135Deg", &Calculator::Tangens, Deg, -135, 1, 0},
        UnaryCase{"SinHugeDegreesKeepsItsMeaning", &Calculator::Sinus, Deg, 3600000030.0, 0.5, 0},
        UnaryCase{"Sin100Grad", &Calculator::Sinus, Grad, 100, 1, 0},
        UnaryCase{"Cos200Grad", &Calculator::Cosinus, Grad, 200, -1, 0},
        UnaryCase{"Tan50Grad", &Calculator::Tangens, Grad, 50, 1, 0},
        UnaryCase{"SinPiRad", &Calculator::Sinus, Rad, 3.141592653589793, 1.2246467991473532E-16, 0},
        UnaryCase{"CosHalfPiRad", &Calculator::Cosinus, Rad, 1.5707963267948966, 6.123233995736766E-17, 0},
        UnaryCase{"SinTwoTo70Rad", &Calculator::Sinus, Rad, 0x1p70, -0.9981794021933068, 0.5},
        UnaryCase{"CosHugeRad", &Calculator::Cosinus, Rad, 1E300, -0.5753861119575491, 0.5},
        UnaryCase{"TanHugeRad", &Calculator::Tangens, Rad, 1E22, -1.6287782256068988, 0.5},
        UnaryCase{"ArcSinDeg", &Calculator::gArcSin, Deg, 0.5, 30.000000000000004, 0},
        UnaryCase{"ArcCosDeg", &Calculator::gArcCos, Deg, 0.5, 60.00000000000001, 0},
        UnaryCase{"ArcTanDeg", &Calculator::gArcTan, Deg, 1, 45, 0},
        UnaryCase{"ArcSinGrad", &Calculator::gArcSin, Grad, 1, 100, 0},
        UnaryCase{"ArcCosRad", &Calculator::gArcCos, Rad, 0.5, 1.0471975511965979, 0.5},
        UnaryCase{"ArcCosNearOneRad", &Calculator::gArcCos, Rad, 1 - 0x1p-30, 4.315837287850502E-05, 1},
        UnaryCase{"ArcSinNearOneRad", &Calculator::gArcSin, Rad, 1 - 0x1p-30, 1.5707531684220182, 1},
        UnaryCase{"ArcTanTinyRad", &Calculator::gArcTan, Rad, 1E-20, 1E-20, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The tiny cases must come back exact: 1E-20 for sinh, tanh, arsinh and artanh, and 1 for cosh.
// ArSinhLargest needs a result near -710.48, although the square of -DBL_MAX lies beyond the
// double range.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, UnaryFunctionTest,
    ::testing::Values(
        UnaryCase{"Sinh", &Calculator::fHypSin, Deg, 1, 1.1752011936438014, 0.5},
        UnaryCase{"SinhTiny", &Calculator::fHypSin, Deg, 1E-20, 1E-20, 0},
        UnaryCase{"Cosh", &Calculator::fHypCos, Deg, 1, 1.5430806348152437, 0.5},
        UnaryCase{"CoshTiny", &Calculator::fHypCos, Deg, 1E-20, 1, 0},
        UnaryCase{"Tanh", &Calculator::fHypTan, Deg, 0.5, 0.46211715726000974, 0.5},
        UnaryCase{"TanhTiny", &Calculator::fHypTan, Deg, -1E-20, -1E-20, 0},
        UnaryCase{"Tanh20", &Calculator::fHypTan, Deg, 20, 1, 0},
        UnaryCase{"TanhHuge", &Calculator::fHypTan, Deg, 20000, 1, 0},
        UnaryCase{"TanhHugeNegative", &Calculator::fHypTan, Deg, -1E300, -1, 0},
        UnaryCase{"ArSinh", &Calculator::gArcHypSin, Deg, 1, 0.881373587019543, 0.5},
        UnaryCase{"ArSinhTiny", &Calculator::gArcHypSin, Deg, 1E-20, 1E-20, 0},
        UnaryCase{"ArSinhHugeNegative", &Calculator::gArcHypSin, Deg, -1E10, -23.7189981105004, 0.5},
        UnaryCase{"ArSinhLargest", &Calculator::gArcHypSin, Deg, -DBL_MAX, -710.475860073944, 0.5},
        UnaryCase{"ArCosh", &Calculator::gArcHypCos, Deg, 2, 1.3169578969248168, 0.5},
        UnaryCase{"ArCoshOne", &Calculator::gArcHypCos, Deg, 1, 0, 0},
        UnaryCase{"ArTanh", &Calculator::gArcHypTan, Deg, 0.5, 0.5493061443340549, 0.5},
        UnaryCase{"ArTanhTiny", &Calculator::gArcHypTan, Deg, 1E-20, 1E-20, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Guarded functions: the error text shows, X and the stack stay, LAST X holds X.
struct ErrorCase {
    const char* Name;
    Operation Method;
    AngleMode Mode;
    double Argument;
    double YValue;
    const char* Message;
};

class FunctionErrorTest : public FunctionsTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(FunctionErrorTest, ShowsTheErrorAndKeepsTheStack) {
    const ErrorCase& c = GetParam();
    SetAngleMode(c.Mode);
    SetStack(c.Argument, c.YValue, 12, 13);
    (Calc.*c.Method)();
    EXPECT_TRUE(Showed(c.Message));
    // Comparing the whole register array shows that no register changes, Y included.
    EXPECT_EQ(State().Registers, (std::array<double, 4>{c.Argument, c.YValue, 12, 13}));
    EXPECT_EQ(LastX(), c.Argument);
}

constexpr const char* Error0 = "  Error 0  ";

// TenPower overflow shows 9.99999 99 rather than Error 0. RaiseToNPower raises Y to the power X,
// so RootOfNegative puts the base -8 in Y and the exponent 0.5 in X, and ZeroToNegativePower puts
// 0 in Y.
INSTANTIATE_TEST_SUITE_P(
    Guards, FunctionErrorTest,
    ::testing::Values(ErrorCase{"SquareRootOfNegative", &Calculator::SquareRoot, Deg, -1, 0, Error0},
                      ErrorCase{"EPowerOverflow", &Calculator::RaiseToEPower, Deg, 710, 0, Error0},
                      ErrorCase{"TenPowerOverflow", &Calculator::RaiseTo10Power, Deg, 400, 0, " 9.99999 99"},
                      ErrorCase{"TenPowerFarBeyondRange", &Calculator::RaiseTo10Power, Deg, 1E10, 0,
                                " 9.99999 99"},
                      ErrorCase{"ReciprocalOfZero", &Calculator::Reciproke, Deg, 0, 0, Error0},
                      ErrorCase{"LogOfZero", &Calculator::gNatLog, Deg, 0, 0, Error0},
                      ErrorCase{"TenLogOfNegative", &Calculator::gTenLog, Deg, -5, 0, Error0},
                      ErrorCase{"Tan90Deg", &Calculator::Tangens, Deg, 90, 0, Error0},
                      ErrorCase{"Tan270Deg", &Calculator::Tangens, Deg, 270, 0, Error0},
                      ErrorCase{"Tan100Grad", &Calculator::Tangens, Grad, 100, 0, Error0},
                      ErrorCase{"ArcSinBeyondOne", &Calculator::gArcSin, Deg, 1.0000001, 0, Error0},
                      ErrorCase{"ArcCosBeyondMinusOne", &Calculator::gArcCos, Rad, -1.5, 0, Error0},
                      ErrorCase{"ArCoshBelowOne", &Calculator::gArcHypCos, Deg, 0.5, 0, Error0},
                      ErrorCase{"ArTanhOfOne", &Calculator::gArcHypTan, Deg, 1, 0, Error0},
                      ErrorCase{"ArTanhOfMinusOne", &Calculator::gArcHypTan, Deg, -1, 0, Error0},
                      ErrorCase{"ArTanhBeyondOne", &Calculator::gArcHypTan, Deg, 1.5, 0, Error0},
                      ErrorCase{"RootOfNegative", &Calculator::RaiseToNPower, Deg, 0.5, -8, Error0},
                      ErrorCase{"ZeroToNegativePower", &Calculator::RaiseToNPower, Deg, -2, 0, Error0},
                      ErrorCase{"PowerOverflow", &Calculator::RaiseToNPower, Deg, 2000, 10, Error0},
                      ErrorCase{"DeltaPercentOfZero", &Calculator::gDeltaPercent, Deg, 5, 0, Error0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Unguarded functions: the fault leaves the operation, X stays, LAST X holds X.
struct FaultCase {
    const char* Name;
    Operation Method;
    double Argument;
    double YValue;
    const std::string& Fault;
};

class FunctionFaultTest : public FunctionsTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FunctionFaultTest, LeavesTheOperationWithTheFault) {
    const FaultCase& c = GetParam();
    SetStack(c.Argument, c.YValue);
    EXPECT_EQ(FaultOf([&] { (Calc.*c.Method)(); }), c.Fault);
    EXPECT_EQ(X(), c.Argument);
    EXPECT_EQ(Y(), c.YValue);
    EXPECT_EQ(LastX(), c.Argument);
}

// 1E200 squared and 1E300 × 1E300 ÷ 100 exceed the double range, as do sinh of 711 and cosh of
// -711.
INSTANTIATE_TEST_SUITE_P(Unguarded, FunctionFaultTest,
                         ::testing::Values(FaultCase{"Square", &Calculator::gSquare, 1E200, 0, Overflow},
                                           FaultCase{"Percent", &Calculator::gPercent, 1E300, 1E300,
                                                     Overflow},
                                           FaultCase{"Sinh", &Calculator::fHypSin, 711, 0, Overflow},
                                           FaultCase{"Cosh", &Calculator::fHypCos, -711, 0, Overflow}),
                         [](const auto& info) { return std::string(info.param.Name); });

class ElementaryTest : public FunctionsTest {};

TEST_F(ElementaryTest, SquareTwiceOf1E99Overflows) {
    SetStack(1E99, 7);
    Calc.gSquare();
    const double square = X();
    EXPECT_EQ(square, 9.999999999999999E197);  // the double 1E99 lies a little below 10^99
    // The second square, near 1E395, is beyond range. The fault leaves X and Y, and LAST X holds
    // the first square.
    EXPECT_EQ(FaultOf([&] { Calc.gSquare(); }), Overflow);
    EXPECT_EQ(X(), square);
    EXPECT_EQ(Y(), 7);
    EXPECT_EQ(LastX(), square);
}

struct PowerCase {
    double Base, Exponent, Expected;
};

TEST_F(ElementaryTest, PowerOfYAndXDropsTheStack) {
    // -1 raised to 3E9 + 1, an odd integer beyond 32 bits, keeps the minus sign. -0.5 raised to
    // 5E9 underflows to 0 without an error, and 0 to the power 0 gives 1.
    const PowerCase cases[] = {
        {2, 10, 1024},    {-2, 3, -8},           {0, 0, 1},         {0, 5, 0},   {2, -3, 0.125},
        {-2, -3, -0.125}, {3, 20, 3486784401.0}, {-1, 3E9 + 1, -1}, {4, 0.5, 2}, {-0.5, 5E9, 0}};
    for (const PowerCase& c : cases) {
        // X holds the exponent and Y the base; the result drops the stack, so Y and Z take the 5
        // and 6 from Z and T.
        SetStack(c.Exponent, c.Base, 5, 6);
        Calc.RaiseToNPower();
        EXPECT_EQ(X(), c.Expected) << c.Base << " ^ " << c.Exponent;
        EXPECT_EQ(Y(), 5);
        EXPECT_EQ(Z(), 6);
        EXPECT_EQ(LastX(), c.Exponent);
    }
    // No case shows anything, underflow included.
    EXPECT_TRUE(ShowedNothing());
}

TEST_F(ElementaryTest, LargeIntegralPowersKeepTheirDigits) {
    SetStack(1E8, 1.0000001);
    Calc.RaiseToNPower();
    // An exponent of 1E8 magnifies any error in the logarithm of the base a hundred million times,
    // and a bound of two ulps leaves no room for that loss; the result lies near e^10.
    EXPECT_LE(UlpsBetween(X(), 22026.454910182532), 2);
    SetStack(1234567, 1.0000001);
    Calc.RaiseToNPower();
    EXPECT_LE(UlpsBetween(X(), 1.1314010069151417), 2);
}

TEST_F(ElementaryTest, PercentKeepsTheBaseAndDeltaPercentConsumesIt) {
    SetStack(15, 200, 7);
    // % gives 200 × 15 ÷ 100 = 30 and leaves the base 200 in Y. Δ% gives (230 - 200) ÷ 200 × 100 =
    // 15 and drops the stack, so Y takes Z's 7.
    Calc.gPercent();
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(Y(), 200);
    EXPECT_EQ(LastX(), 15);
    SetStack(230, 200, 7, 8);
    Calc.gDeltaPercent();
    EXPECT_EQ(X(), 15);
    EXPECT_EQ(Y(), 7);
    EXPECT_EQ(LastX(), 230);
}

struct RoundCase {
    const char* Format;
    int Digits;
    double Argument, Expected;
};

TEST_F(ElementaryTest, RoundKeepsDecimalPlacesInEveryFormat) {
    // Ties go to the even neighbour on both sides, so 2.5 and -2.5 become ±2 and 3.5 becomes 4.
    // 1.005 gives 1 because the double 1.005 lies just below it. In SCI and ENG the digit count
    // still counts decimal places, so SCI 2 keeps 12345.68.
    const RoundCase cases[] = {{"FIX", 0, 2.5, 2},
                               {"FIX", 0, 3.5, 4},
                               {"FIX", 0, -2.5, -2},
                               {"FIX", 2, 1.005, 1},
                               {"SCI", 2, 12345.678, 12345.68},
                               {"ENG", 3, 0.0012345, 0.001},
                               {"FIX", 4, 2.718281828, 2.7183}};
    for (const RoundCase& c : cases) {
        Machine().DisplayMode = c.Format;
        Machine().DisplayDigits = c.Digits;
        SetStack(c.Argument);
        Calc.gRound();
        EXPECT_EQ(X(), c.Expected) << c.Format << " " << c.Digits << ": " << c.Argument;
        EXPECT_EQ(LastX(), c.Argument);
    }
}

TEST_F(ElementaryTest, RoundLeavesNumbersWithoutDigitsAtThatPlaceAlone) {
    // With 4 places, numbers this large have no digits there to drop, so they come back unchanged
    // and nothing shows.
    for (double x : {1E15, -1E15, 1E300}) {
        Machine().DisplayDigits = 4;
        SetStack(x);
        Calc.gRound();
        EXPECT_EQ(X(), x);
        EXPECT_EQ(LastX(), x);
    }
    EXPECT_TRUE(ShowedNothing());
}

TEST_F(ElementaryTest, AngleModesSetExactlyOneUnitAndKeepTheEntry) {
    const std::array<std::pair<Operation, AngleMode>, 3> modes = {{{&Calculator::gRad, AngleMode::Rad},
                                                                   {&Calculator::gGRD, AngleMode::Grad},
                                                                   {&Calculator::gDeg, AngleMode::Deg}}};
    // Each key sets its own flag and clears the other two. The entry in progress and the disabled
    // lift are set before each call and must survive it.
    for (const auto& [method, mode] : modes) {
        Machine().EntryInProgress = true;
        Machine().StackLiftEnabled = false;
        (Calc.*method)();
        EXPECT_EQ(State().Degs, mode == AngleMode::Deg);
        EXPECT_EQ(State().Rads, mode == AngleMode::Rad);
        EXPECT_EQ(State().Grads, mode == AngleMode::Grad);
        EXPECT_TRUE(State().EntryInProgress);
        EXPECT_FALSE(State().StackLiftEnabled);
    }
}

}  // namespace
}  // namespace oskel::testing
