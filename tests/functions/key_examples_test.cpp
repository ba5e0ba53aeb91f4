// The functions reached through their keys, as a user presses them.
#include "functions_fixture.h"

namespace oskel::testing {
namespace {

// Key codes as Press takes them; digits are pressed as their own values. F and G select another
// function of the key that follows, as 16 is CHS alone and π after F.
constexpr int F = 42, G = 43, Enter = 36, Sto = 44, Rcl = 45, Radix = 48, Eex = 26, Chs = 16;
constexpr int Plus = 40, Minus = 30, Times = 20, Divide = 10, SigmaPlus = 49;

class KeyExamplesTest : public FunctionsTest {};

TEST_F(KeyExamplesTest, DivisionByZero) {
    // Division by zero through the keys shows Error 0 and leaves 5 and 0 in place, with LastX 0.
    Press({5, Enter, 0, Divide});
    EXPECT_TRUE(Showed("  Error 0  "));
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(LastX(), 0);
}

TEST_F(KeyExamplesTest, SquaringTwiceBeyondTheRangeShowsTheOverflowBox) {
    Press({1, Eex, 9, 9, G, 11});
    const double square = X();
    // The second square overflows: the fault shows as a message box, X and LastX keep the first
    // square, and Y is still the 0 below it.
    Press({G, 11});
    EXPECT_TRUE(Showed("Floating point overflow."));
    EXPECT_EQ(X(), square);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(LastX(), square);
    Press({2, Plus});  // the next key starts afresh
    EXPECT_EQ(X(), square + 2);
}

TEST_F(KeyExamplesTest, EnterRoundsOnlyX) {
    // ENTER rounds X to fifteen digits but copies the exact 1/3 into Y, so the difference is that
    // rounding.
    Press({1, Enter, 3, Divide, Enter, Minus});
    EXPECT_EQ(X(), 1.0 / 3 - 0.333333333333333);
}

TEST_F(KeyExamplesTest, StackDropDuplicatesT) {
    // Four entries give X=4, Y=3, Z=2, T=1; + makes 7, drops 2 and 1 down, and T keeps its 1.
    Press({1, Enter, 2, Enter, 3, Enter, 4, Plus});
    EXPECT_EQ(State().Registers, (std::array<double, 4>{7, 2, 1, 1}));
}

TEST_F(KeyExamplesTest, NumbersAfterEnterAndClearX) {
    // 1 ENTER 2 + leaves 3; 7 lifts it, ENTER copies 7 and disables the lift, so 8 overwrites the
    // copy.
    Press({1, Enter, 2, Plus, 7, Enter, 8});
    EXPECT_EQ(State().Registers, (std::array<double, 4>{8, 7, 3, 0}));
    Press({Plus, 7, G, 35, 8});
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(Y(), 15);
}

TEST_F(KeyExamplesTest, RandomNumbersAfterSeeding) {
    // The fixed seed makes the sequence repeatable; the second number lifts the first into Y.
    Press({0, Radix, 5, Sto, 36, F, 36});
    EXPECT_EQ(X(), 0.6448817851487547);
    Press({F, 36});
    EXPECT_EQ(X(), 0.8823147430084646);
    EXPECT_EQ(Y(), 0.6448817851487547);
}

TEST_F(KeyExamplesTest, PiAfterEnterOverwritesTheCopy) {
    Press({5, Enter, F, 16});
    EXPECT_EQ(X(), 3.141592653589793);
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(Z(), 0);
}

TEST_F(KeyExamplesTest, TrigonometryInEachMode) {
    Press({G, 8, F, 16, 2, Divide, 24});  // RAD, π ÷ 2, COS
    // π is rounded, so cos(π/2) comes out near 6.1E-17 rather than 0.
    EXPECT_EQ(X(), 6.123233995736766E-17);
    Press({G, 7, 0, Radix, 5, G, 23});  // DEG, SIN⁻¹ 0.5
    EXPECT_EQ(X(), 30.000000000000004);
    Press({9, 0, 25});
    EXPECT_TRUE(Showed("  Error 0  "));
    EXPECT_EQ(X(), 90);
}

TEST_F(KeyExamplesTest, AngleModeKeepsTheNumberBeingKeyed) {
    Press({1, 2, G, 7, 3, Enter});
    EXPECT_EQ(X(), 123);
}

TEST_F(KeyExamplesTest, HoursMinutesSecondsBothWays) {
    // 2.51 hours is 2 h 30 min 36 s, shown as 2.3036; converting back gives 2.51 with LastX the
    // 2.3036 just converted.
    Press({2, Radix, 5, 1, F, 2});
    EXPECT_EQ(X(), 2.3036);
    Press({G, 2});
    EXPECT_EQ(X(), 2.51);
    EXPECT_EQ(LastX(), 2.3036);
}

TEST_F(KeyExamplesTest, StatisticsOfKeyedData) {
    // The three (y, x) pairs lie on y = 2x: the means are 2 and 4, the deviations 1 and 2, ŷ at 4
    // is 8 with r = 1, and the line has intercept 0 and slope 2.
    Press({2, Enter, 1, SigmaPlus, 4, Enter, 2, SigmaPlus, 6, Enter, 3, SigmaPlus});
    EXPECT_EQ(X(), 3);
    Press({G, 0});  // x̄
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Y(), 4);
    Press({G, Radix});  // s
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Y(), 2);
    Press({4, F, Radix});  // ŷ,r
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(Y(), 1);
    Press({F, SigmaPlus});  // L.R.
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 2);
}

TEST_F(KeyExamplesTest, DirectAndIndirectRegisters) {
    // STO . 3 lands in register 13, and the recall brings the same 7 back to X.
    Press({7, Sto, Radix, 3, G, 35, Rcl, Radix, 3});
    EXPECT_EQ(State().Memory[13], 7);
    EXPECT_EQ(X(), 7);
    Press({2, Sto, 25, 9, Sto, 24});  // 2 STO I, 9 STO (i)
    EXPECT_EQ(State().Memory[2], 9);
    Press({1, Rcl, 24});  // RCL (i) replaces the 1
    EXPECT_EQ(X(), 9);
    EXPECT_EQ(Y(), 9);
    Press({1, 9, Sto, 25, Rcl, 24});  // R.9 is reachable
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(ShowedNothing());
    Press({1, Chs, Sto, 25, Rcl, 24});  // I = -1
    EXPECT_TRUE(Showed("  Error 3  "));
}

TEST_F(KeyExamplesTest, StoreArithmeticThroughI) {
    Press({1, 0, Sto, 1, 4, Sto, Times, 1, 5, Sto, Minus, 25});
    EXPECT_EQ(State().Memory[1], 40);
    EXPECT_EQ(State().Memory[MemI], -5);
    Press({0, Sto, Divide, 1});
    // Through the keys a store division by zero shows the fault message and keeps the register.
    EXPECT_TRUE(Showed("Floating point division by zero."));
    EXPECT_EQ(State().Memory[1], 40);
}

}  // namespace
}  // namespace oskel::testing
