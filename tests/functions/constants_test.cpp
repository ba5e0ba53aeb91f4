/*
 * Tests π and the random-number pair: π lifts the stack except right after ENTER, where it
 * overwrites the copied X. STO RAN# takes its seed from X, and each RAN# advances it and pushes
 * the result divided by 2^32, which lies in [0, 1).
 */
#include "functions/angles.h"
#include "functions_fixture.h"

namespace oskel::testing {
namespace {

class ConstantsTest : public FunctionsTest {};

TEST_F(ConstantsTest, PiPushesUnlessTheLastKeyWasEnter) {
    SetStack(5, 6);
    Machine().LastX = 9;
    Calc.fPi();
    EXPECT_EQ(X(), 3.141592653589793);
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(Z(), 6);
    EXPECT_EQ(LastX(), 9);
    EXPECT_TRUE(State().StackLiftEnabled);

    // With the stack 5, 5, 6, π takes X's place instead of lifting, so Y and Z keep 5 and 6.
    SetStack(5, 5, 6);  // as ENTER left it
    Machine().LastKeyWasEnter = true;
    Calc.fPi();
    EXPECT_EQ(X(), StoredPi);
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(Z(), 6);
}

TEST_F(ConstantsTest, PiAfterClearXPushesTheZero) {
    SetStack(5);
    Calc.gClearx();
    Calc.fPi();
    EXPECT_EQ(X(), StoredPi);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(Z(), 0);
}

TEST_F(ConstantsTest, RandomNumbersFollowTheSeed) {
    SetStack(0.5);
    Calc.StoRandom();
    EXPECT_EQ(X(), 0.5);
    Calc.fRandom();
    EXPECT_EQ(X(), 0.6448817851487547);
    EXPECT_EQ(Y(), 0.5);
    Calc.fRandom();
    EXPECT_EQ(X(), 0.8823147430084646);
    EXPECT_EQ(Y(), 0.6448817851487547);

    SetStack(0);
    Calc.StoRandom();
    Calc.fRandom();
    // Seed 0 gives 0 × 134775813 + 1 = 1, and 1 ÷ 2^32 is the value expected.
    EXPECT_EQ(X(), 2.3283064365386963E-10);
    EXPECT_EQ(LastX(), 0);
}

TEST_F(ConstantsTest, NegativeSeedsTakeTheLowBitsOfTheTwosComplement) {
    // -1E-9 × 1E9 is -1: the seed 2^32 - 1; the next is (2^32 - 1) × 134775813 + 1 mod 2^32.
    SetStack(-1E-9);
    Calc.StoRandom();
    Calc.fRandom();
    EXPECT_EQ(X(), static_cast<std::uint32_t>(0xFFFFFFFFu * 134775813u + 1u) / 4294967296.0);
}

TEST_F(ConstantsTest, SeedBeyondTheIntegerRangeIsAnInvalidOperation) {
    SetStack(1E10);
    Machine().LastX = 3;
    // On the fault both X and LAST X stay as they were.
    EXPECT_EQ(FaultOf([&] { Calc.StoRandom(); }), InvalidOperation);
    EXPECT_EQ(X(), 1E10);
    EXPECT_EQ(LastX(), 3);
}

}  // namespace
}  // namespace oskel::testing
