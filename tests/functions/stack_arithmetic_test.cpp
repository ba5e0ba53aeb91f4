/*
 * Tests the calculator's stack operations: ENTER, the rolls and exchange, clear X, LastX and the
 * four arithmetic operators. Each test arranges the registers and the entry and lift flags through
 * the fixture, calls one Calculator method, then checks the registers, LastX and the flags. ENTER
 * rounds the X it keeps to fifteen significant digits through number text, so several tests
 * compare against that text read back. Division trouble shows Error 0 and leaves the stack, while
 * overflow in +, − and × escapes as a FloatFault before the stack or the flags change.
 */
#include <cfloat>
#include <cmath>

#include "display/number_text.h"
#include "functions_fixture.h"

namespace oskel::testing {
namespace {

using Operation = void (Calculator::*)();

class StackTest : public FunctionsTest {};

TEST_F(StackTest, EnterRoundsXToFifteenDigitsButKeepsYExact) {
    // ENTER pushes the exact X into Y, moves Y and Z up, drops T, then rounds the X left behind
    // and disables the lift.
    SetStack(1.0 / 3, 2, 3, 4);
    Calc.Enter();
    EXPECT_EQ(X(), 0.333333333333333);
    EXPECT_EQ(Y(), 1.0 / 3);
    EXPECT_EQ(Z(), 2);
    EXPECT_EQ(T(), 3);
    EXPECT_FALSE(State().StackLiftEnabled);
    EXPECT_FALSE(State().EntryInProgress);
}

TEST_F(StackTest, EnterThenMinusShowsTheRoundingOfX) {
    SetStack(3, 1);
    Calc.Divide();
    Calc.Enter();
    Calc.Minus();
    // Y is the exact 1/3 and X its fifteen-digit rounding, so Y − X is a small nonzero remainder.
    EXPECT_EQ(X(), 1.0 / 3 - 0.333333333333333);
    EXPECT_NE(X(), 0);
}

// Whole numbers take a quicker way than the text: the result must be the same.
TEST_F(StackTest, EnterGivesWholeNumbersAsTheirFifteenDigitTextReadsBack) {
    // Values at and past fifteen digits: 1e15 + 2 and 123456789012345.5 lose their last digit,
    // 9007199254740993 is already 2^53 as a double, and −0 must keep its sign.
    for (const double x : {0.0, -0.0, 7.0, -42.0, 999999999999999.0, -999999999999999.0, 1e15, 1e15 + 2,
                           -1234567890123456.0, 9007199254740993.0, 1e300, 123456789012345.5}) {
        SetStack(x);
        Calc.Enter();
        // The expected value is the fifteen-digit text of x, written and read with '.', so the
        // quicker path must agree with it.
        const double expected = *ReadNumber(GeneralNumberText(x, 15, '.'), '.');
        EXPECT_EQ(X(), expected) << x;
        // EXPECT_EQ treats −0 and 0 as equal, so the sign is compared on its own.
        EXPECT_EQ(std::signbit(X()), std::signbit(expected)) << x;
        EXPECT_EQ(Y(), x) << x;
    }
}

TEST_F(StackTest, EnterOnTheLargestDoubleKeepsItFinite) {
    // Its 15-digit text lies beyond the double range.
    SetStack(DBL_MAX);
    Calc.Enter();
    // Reading that text back would overflow, yet X keeps DBL_MAX itself.
    EXPECT_EQ(X(), DBL_MAX);
    EXPECT_EQ(Y(), DBL_MAX);
}

// No text reads back as an infinite X: the push has happened, X keeps its value, the flags stay.
TEST_F(StackTest, EnterOnAnInfiniteXPushesThenFaults) {
    SetStack(HUGE_VAL, 2, 3, 4);
    Machine().StackLiftEnabled = true;
    EXPECT_EQ(FaultOf([&] { Calc.Enter(); }), InvalidOperation);
    // {∞, 2, 3, 4} pushed becomes {∞, ∞, 2, 3}; the lift flag stays set because the fault leaves
    // Enter before the flag is cleared.
    EXPECT_EQ(State().Registers, (std::array<double, 4>{HUGE_VAL, HUGE_VAL, 2, 3}));
    EXPECT_TRUE(State().StackLiftEnabled);
}

TEST_F(StackTest, EnterUsesTheSystemDecimalSeparator) {
    Calc.SetSystemDecimalSeparator(',');
    SetStack(2.0 / 3);
    Calc.Enter();
    // With ',' as the system separator the rounding still yields 0.666666666666667, so the text is
    // written and read with the same separator.
    EXPECT_EQ(X(), 0.666666666666667);
}

struct MoveCase {
    const char* Name;
    Operation Method;
    std::array<double, 4> After;  // X, Y, Z, T from X=4, Y=3, Z=2, T=1
};

class StackMoveTest : public FunctionsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(StackMoveTest, MovesRegistersWithoutTouchingLastX) {
    SetStack(4, 3, 2, 1);
    Machine().LastX = 9;
    // The lift flag starts cleared so the test shows that each move enables it.
    Machine().StackLiftEnabled = false;
    (Calc.*GetParam().Method)();
    EXPECT_EQ(State().Registers, GetParam().After);
    EXPECT_EQ(LastX(), 9);
    EXPECT_TRUE(State().StackLiftEnabled);
    EXPECT_FALSE(State().EntryInProgress);
}

// From 4, 3, 2, 1: roll down brings Y to X and X to T, roll up brings T to X, and the exchange
// swaps only X and Y.
INSTANTIATE_TEST_SUITE_P(Moves, StackMoveTest,
                         ::testing::Values(MoveCase{"RollDown", &Calculator::RollDown, {3, 2, 1, 4}},
                                           MoveCase{"RollUp", &Calculator::gRollUp, {1, 4, 3, 2}},
                                           MoveCase{"ExchangeXY", &Calculator::ExchangeXY, {3, 4, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StackTest, FourRollsEitherWayRestoreTheStack) {
    SetStack(4, 3, 2, 1);
    // Four rolls in either direction cycle each value back to its own register.
    for (int i = 0; i < 4; ++i) Calc.RollDown();
    EXPECT_EQ(State().Registers, (std::array<double, 4>{4, 3, 2, 1}));
    for (int i = 0; i < 4; ++i) Calc.gRollUp();
    EXPECT_EQ(State().Registers, (std::array<double, 4>{4, 3, 2, 1}));
}

TEST_F(StackTest, ClearXStartsAnEmptyEntryAndKeepsLastX) {
    SetStack(5, 6);
    Machine().LastX = 7;
    Machine().EntryText = "5";
    // X becomes 0 and an empty entry starts, while Y and LastX are untouched.
    Calc.gClearx();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 6);
    EXPECT_EQ(LastX(), 7);
    EXPECT_EQ(State().EntryText, "");
    EXPECT_TRUE(State().EntryInProgress);
    EXPECT_TRUE(State().StackLiftEnabled);
    Calc.Plus();  // adds the 0
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(LastX(), 0);
}

TEST_F(StackTest, LastXLiftsEvenRightAfterEnter) {
    SetStack(5);
    Machine().LastX = 2;
    Calc.Enter();
    // ENTER leaves 5 in X and Y with the lift disabled, yet LastX still lifts, giving 2, 5, 5.
    Calc.gLastX();
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(Z(), 5);
    EXPECT_EQ(LastX(), 2);
    EXPECT_TRUE(State().StackLiftEnabled);
}

struct ArithmeticCase {
    const char* Name;
    Operation Method;
    double Result;  // from X=4, Y=3, Z=2, T=1
};

class ArithmeticTest : public FunctionsTest, public ::testing::WithParamInterface<ArithmeticCase> {};

TEST_P(ArithmeticTest, CombinesYAndXAndDropsTheStack) {
    // Y combined with X: 3 + 4 = 7, 3 − 4 = −1, 3 × 4 = 12, 3 ÷ 4 = 0.75; Z and T drop to 2 and 1.
    SetStack(4, 3, 2, 1);
    // An entry in progress and a cleared lift show that the operator ends the entry and enables
    // the lift.
    Machine().EntryInProgress = true;
    Machine().StackLiftEnabled = false;
    (Calc.*GetParam().Method)();
    EXPECT_EQ(State().Registers, (std::array<double, 4>{GetParam().Result, 2, 1, 1}));  // T is duplicated
    EXPECT_EQ(LastX(), 4);
    EXPECT_FALSE(State().EntryInProgress);
    EXPECT_TRUE(State().StackLiftEnabled);
    EXPECT_TRUE(ShowedNothing());
}

INSTANTIATE_TEST_SUITE_P(Operators, ArithmeticTest,
                         ::testing::Values(ArithmeticCase{"Plus", &Calculator::Plus, 7},
                                           ArithmeticCase{"Minus", &Calculator::Minus, -1},
                                           ArithmeticCase{"Multiply", &Calculator::Multiply, 12},
                                           ArithmeticCase{"Divide", &Calculator::Divide, 0.75}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StackTest, SumIsRoundedOnceFromExtendedPrecision) {
    // 2^53 + 1 is exact in extended precision, so the only rounding is the one to double.
    SetStack(1, 0x1p53);
    Calc.Plus();  // 2^53 + 1 lies halfway: ties to even
    EXPECT_EQ(X(), 0x1p53);
}

TEST_F(StackTest, DivisionByZeroShowsErrorZeroAndKeepsTheStack) {
    for (double dividend : {5.0, 0.0}) {
        // Both 5 ÷ 0 and 0 ÷ 0 show Error 0; the four registers stay as arranged and LastX takes
        // the 0.
        SetStack(0, dividend, 7, 8);
        Calc.Divide();
        EXPECT_TRUE(Showed("  Error 0  ")) << dividend;
        EXPECT_EQ(State().Registers, (std::array<double, 4>{0, dividend, 7, 8}));
        EXPECT_EQ(LastX(), 0);
        Host.Messages.clear();
    }
}

TEST_F(StackTest, DivisionOverflowShowsErrorZero) {
    // 1E300 ÷ 1E−300 is 1E600, beyond the double range: divide reports it as Error 0 and keeps X,
    // unlike the faults of +, − and ×.
    SetStack(1E-300, 1E300);
    Calc.Divide();
    EXPECT_TRUE(Showed("  Error 0  "));
    EXPECT_EQ(X(), 1E-300);
}

TEST_F(StackTest, OverflowOfPlusMinusTimesLeavesTheOperationUnfinished) {
    // Each case overflows: 1.5E308 + 1.5E308, 1.5E308 − (−1.5E308), and 1E200 × 1E200.
    const std::array<std::pair<Operation, double>, 3> cases = {
        {{&Calculator::Plus, 1.5E308}, {&Calculator::Minus, -1.5E308}, {&Calculator::Multiply, 1E200}}};
    for (const auto& entry : cases) {
        const Operation method = entry.first;  // a variable, not a binding: the lambda captures it
        const double x = entry.second;
        SetStack(x, std::fabs(x), 2, 1);
        Machine().LastX = 0;
        Machine().StackLiftEnabled = false;
        EXPECT_EQ(FaultOf([&] { (Calc.*method)(); }), Overflow);
        // The fault leaves the registers as arranged, but LastX has already taken x.
        EXPECT_EQ(State().Registers, (std::array<double, 4>{x, std::fabs(x), 2, 1}));
        EXPECT_EQ(LastX(), x);
        EXPECT_FALSE(State().StackLiftEnabled);  // the flags are not reached either
    }
}

}  // namespace
}  // namespace oskel::testing
