/*
 * Tests the statistics keys against six running sums kept in memory registers 0 to 5. Each test
 * feeds points through Accumulate, which drives Σ+ as if keyed, then checks the sums, the stack,
 * LastX and the display after one key. Every data error shows "Error 2", and the tests also fix
 * whether the stack moved before that error was reported.
 */
#include "functions_fixture.h"

namespace oskel::testing {
namespace {

class StatisticsTest : public FunctionsTest {
protected:
    // Keys y ENTER x Σ+ for each point.
    void Accumulate(std::initializer_list<std::pair<double, double>> points) {
        for (const auto& [x, y] : points) {
            SetStack(x, y);
            Calc.SigmaPlus();
        }
    }
    std::array<double, 6> Sums() const {
        const auto& m = State().Memory;
        return {m[0], m[1], m[2], m[3], m[4], m[5]};
    }
};

TEST_F(StatisticsTest, SigmaPlusAccumulatesAndShowsTheCount) {
    Accumulate({{1, 2}, {2, 4}});
    // Σ+ leaves the count n in X and y in Y, and keeps the x it used as LastX.
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Y(), 4);
    EXPECT_EQ(LastX(), 2);
    Accumulate({{3, 6}});
    // After (1,2), (2,4) and (3,6) the registers hold n=3, Σx=6, Σx²=1+4+9=14, Σy=12,
    // Σy²=4+16+36=56 and Σxy=2+8+18=28, which is the order Sums returns.
    EXPECT_EQ(Sums(), (std::array<double, 6>{3, 6, 14, 12, 56, 28}));
    EXPECT_TRUE(State().StackLiftEnabled);
}

TEST_F(StatisticsTest, ResultsOfTheExampleData) {
    Accumulate({{1, 2}, {2, 4}, {3, 6}});
    SetStack(3, 6, 7, 8);
    Calc.gMeanX();
    // The stack lifts once: X is copied into Y, old Y goes to Z and old Z to T. Then ȳ=4 replaces
    // Y and x̄=2 replaces X, so the old X of 3 is lost.
    EXPECT_EQ(State().Registers, (std::array<double, 4>{2, 4, 6, 7}));

    SetStack(3, 6, 7, 8);
    Calc.gStandardDev();
    // sx = √((3·14 − 6²)/(3·2)) = 1 and sy = √((3·56 − 12²)/6) = 2, placed after the same single
    // lift as the mean.
    EXPECT_EQ(State().Registers, (std::array<double, 4>{1, 2, 6, 7}));

    SetStack(3, 6, 7, 8);
    Machine().LastX = 5;
    Calc.fLR();
    // The fitted line is y = 2x + 0, so intercept 0 goes to X and slope 2 to Y, written over X and
    // Y while Z and T stay as they were.
    EXPECT_EQ(State().Registers, (std::array<double, 4>{0, 2, 7, 8}));  // no push
    EXPECT_EQ(LastX(), 5);

    SetStack(4, 6, 7, 8);
    Calc.fyr();
    // ŷ at x=4 is 2·4 = 8 and r is 1. The 4 becomes LastX, and the stack moves as it does for the
    // mean.
    EXPECT_EQ(State().Registers, (std::array<double, 4>{8, 1, 6, 7}));
    EXPECT_EQ(LastX(), 4);
    EXPECT_TRUE(ShowedNothing());
}

TEST_F(StatisticsTest, MeanWithoutDataLiftsThenReportsErrorTwo) {
    SetStack(5, 6);
    Calc.gMeanX();
    EXPECT_TRUE(Showed("  Error 2  "));
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(Z(), 6);
}

TEST_F(StatisticsTest, DeviationNeedsTwoPoints) {
    for (int points = 0; points < 2; ++points) {
        SetStack(5, 6);
        Calc.gStandardDev();
        EXPECT_TRUE(Showed("  Error 2  "));
        // Unlike the mean, the deviation refuses before any lift, so with zero or one point the
        // stack is unchanged.
        EXPECT_EQ(State().Registers, (std::array<double, 4>{5, 6, 0, 0}));
        Host.Messages.clear();
        Accumulate({{1, 1}});
    }
}

TEST_F(StatisticsTest, DeviationOfEqualValuesIsZeroDespiteRounding) {
    // Three times 0.1 leaves n Σx² − (Σx)² at about -9E-18.
    Accumulate({{0.1, 0.2}, {0.1, 0.2}, {0.1, 0.2}});
    SetStack(0, 0);
    Calc.gStandardDev();
    EXPECT_TRUE(ShowedNothing());
    // A variance slightly below zero from rounding comes out as zero, not as an error.
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 0);
}

TEST_F(StatisticsTest, DeviationOfGarbageSumsIsAnError) {
    Machine().Memory[0] = 3;
    Machine().Memory[1] = 6;  // Σx² = 0 with Σx = 6: no real data
    SetStack(5, 6);
    Calc.gStandardDev();
    // Here nΣx² − (Σx)² = 3·0 − 36 = −36, far beyond rounding, so it is refused.
    EXPECT_TRUE(Showed("  Error 2  "));
    EXPECT_EQ(X(), 5);
}

TEST_F(StatisticsTest, LineThroughEqualXIsAnError) {
    for (double x : {2.0, 0.1}) {
        Calc.fClearSigma();
        Accumulate({{x, 1}, {x, 2}, {x, 3}});
        SetStack(5, 6);
        // For x=2, nΣx² − (Σx)² is 3·12 − 36 = 0. For 0.1 it is near zero only through rounding,
        // and both cases are refused.
        Calc.fLR();
        EXPECT_TRUE(Showed("  Error 2  ")) << x;
        EXPECT_EQ(X(), 5);
        EXPECT_EQ(Y(), 6);
        Host.Messages.clear();
    }
}

TEST_F(StatisticsTest, CorrelationOfEqualYReportsAfterTheEstimate) {
    Accumulate({{1, 3}, {2, 3}, {3, 3}});
    SetStack(4, 6);
    // With every y equal r has no value, but ŷ is already in X when the error shows.
    Calc.fyr();
    EXPECT_TRUE(Showed("  Error 2  "));
    EXPECT_EQ(X(), 3);  // ŷ, with the stack lifted
    EXPECT_EQ(Y(), 4);
    EXPECT_EQ(LastX(), 4);
}

TEST_F(StatisticsTest, CorrelationStaysWithinOne) {
    Accumulate({{0.1, 0.3}, {0.2, 0.6}, {0.3, 0.9}, {0.7, 2.1}});
    SetStack(1);
    Calc.fyr();
    EXPECT_LE(Y(), 1);
    EXPECT_GE(Y(), 0.9999999999999);
}

TEST_F(StatisticsTest, SigmaMinusRemovesAPointAndKeepsLastX) {
    Accumulate({{1, 2}, {2, 4}});
    Machine().LastX = 9;
    SetStack(2, 4);
    Calc.gSigmaMinus();
    // Removing (2,4) leaves n=1, Σx=1, Σx²=1, Σy=2, Σy²=4 and Σxy=2, with n shown in X. Unlike Σ+,
    // this does not set LastX.
    EXPECT_EQ(Sums(), (std::array<double, 6>{1, 1, 1, 2, 4, 2}));
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(LastX(), 9);
}

TEST_F(StatisticsTest, RecallSumsPushesTwice) {
    Accumulate({{1, 2}, {2, 4}});
    SetStack(2, 1);
    Calc.RCLSigma();
    // Σx=3 lands in X and Σy=6 in Y, and the two pushes move the old 2 and 1 into Z and T.
    EXPECT_EQ(State().Registers, (std::array<double, 4>{3, 6, 2, 1}));
}

TEST_F(StatisticsTest, ClearSigmaClearsTheStackAndTheSums) {
    Accumulate({{1, 2}});
    Machine().Memory[6] = 7;
    Machine().LastX = 8;
    SetStack(1, 2, 3, 4);
    Calc.fClearSigma();
    EXPECT_EQ(State().Registers, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Sums(), (std::array<double, 6>{}));
    EXPECT_EQ(State().Memory[6], 7);
    EXPECT_EQ(LastX(), 8);
}

TEST_F(StatisticsTest, OverflowKeepsTheSumsUpdatedBeforeIt) {
    SetStack(1E200, 1);
    EXPECT_EQ(FaultOf([&] { Calc.SigmaPlus(); }), Overflow);
    // n and Σx are stored before x² = 1E400 overflows, so the later sums stay zero, and LastX
    // already holds x.
    EXPECT_EQ(Sums(), (std::array<double, 6>{1, 1E200, 0, 0, 0, 0}));
    EXPECT_EQ(X(), 1E200);
    EXPECT_EQ(LastX(), 1E200);
}

}  // namespace
}  // namespace oskel::testing
