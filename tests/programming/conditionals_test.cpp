/*
 * Tests program-flow keys on a ProgramFixture with a program loaded and the pointer placed. A
 * conditional or the flag test either leaves the pointer where it is or moves it one line on. The
 * loop-counter keys change the index register and skip once the register passes its limit.
 * ReadLoopCounter is checked on its own for how it takes a limit and a step from a counter's
 * decimals, with either separator.
 */
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "programming/loop_counter.h"

namespace oskel::testing {
namespace {

// Keyed in run mode, a test that fails moves the pointer on by one line: the skip.
struct TestCase {
    const char* Keys;
    double X;
    double Y;
    bool Skips;
};

class ConditionalTest : public ProgramFixture, public ::testing::WithParamInterface<TestCase> {};

TEST_P(ConditionalTest, SkipsWhenTheConditionIsFalse) {
    const TestCase& c = GetParam();
    // Five steps give room for the skip from 2 to 3 without reaching the end of the program.
    SetProgram(std::vector<std::string>(5, "1"));
    Mutable().ProgramPointer = 2;
    Mutable().Registers = {c.X, c.Y, 7, 8};
    // Set false so that the last check proves the test turns stack lift back on, while leaving all
    // four registers untouched.
    Mutable().StackLiftEnabled = false;
    Keys({c.Keys});
    EXPECT_EQ(Pointer(), c.Skips ? 3 : 2) << c.Keys << " with X " << c.X << ", Y " << c.Y;
    EXPECT_EQ(State().Registers, (std::array<double, 4>{c.X, c.Y, 7, 8}));
    EXPECT_TRUE(State().StackLiftEnabled);
}

// Zero cases: -0.0 counts as equal to 0, so x≠y and x≠0 skip with it. A subnormal such as 1e-320
// is not zero: x=0 skips on it, and x>0 passes.
INSTANTIATE_TEST_SUITE_P(
    EveryTest, ConditionalTest,
    ::testing::Values(TestCase{"42 40", 2, 2, false}, TestCase{"42 40", 2, 3, true},           // x=y
                      TestCase{"42 30", 2, 3, false}, TestCase{"42 30", -0.0, 0, true},        // x≠y
                      TestCase{"42 20", 3, 2, false}, TestCase{"42 20", 2, 2, true},           // x>y
                      TestCase{"42 10", 2, 2, false}, TestCase{"42 10", 3, 2, true},           // x≤y
                      TestCase{"42 10", -5, 1e-300, false},                                    // x≤y
                      TestCase{"43 40", 0, 9, false}, TestCase{"43 40", 1e-320, 0, true},      // x=0
                      TestCase{"43 30", -1, 0, false}, TestCase{"43 30", -0.0, 1, true},       // x≠0
                      TestCase{"43 20", 1e-320, 0, false}, TestCase{"43 20", 0, 5, true},      // x>0
                      TestCase{"43 10", -1e-320, 0, false}, TestCase{"43 10", 0, -5, true}));  // x<0

class FlagTest : public ProgramFixture {};

// The flag test skips only on a clear flag: from 1 to 2 while flag 3 is clear, staying at 2 once
// it is set, then to 3 after clearing. Testing does not change the flag.
TEST_F(FlagTest, FlagTestSkipsOnAClearFlag) {
    SetProgram(std::vector<std::string>(5, "1"));
    Mutable().ProgramPointer = 1;
    Keys({"43 6 3"});
    EXPECT_EQ(Pointer(), 2);
    Keys({"43 4 3"});
    EXPECT_TRUE(State().Flags[3]);
    Keys({"43 6 3"});
    EXPECT_EQ(Pointer(), 2);
    Keys({"43 5 3", "43 6 3"});
    EXPECT_FALSE(State().Flags[3]);
    EXPECT_EQ(Pointer(), 3);
}

TEST_F(FlagTest, SetAndClearTouchOnlyTheirFlag) {
    Keys({"43 4 0", "43 4 9", "43 4 5", "43 5 5"});
    EXPECT_EQ(State().Flags,
              (std::array<bool, 10>{true, false, false, false, false, false, false, false, false, true}));
}

// The decimals are read as five digits, three for the limit and two for the step, and a zero step
// becomes 1. For example, 6.00302 gives limit 3 and step 2, while 5.1 pads to 10000 and gives
// limit 100 and step 1. The sign and the integer part are ignored, and both separators give the
// same result.
TEST(LoopCounterTest, ReadsLimitAndStepFromTheDecimals) {
    const struct {
        double Counter;
        int Limit;
        int Step;
    } cases[] = {{0.00201, 2, 1},       {5, 0, 1},        {5.1, 100, 1},       {6.00302, 3, 2},
                 {3.00001, 0, 1},       {-1.00201, 2, 1}, {12.34567, 345, 67}, {1.99999, 999, 99},
                 {123456.01005, 10, 5}, {1.5e-5, 0, 50},  {1e-5, 0, 1},        {1e20, 0, 1}};
    for (char separator : {'.', ','}) {
        for (const auto& c : cases) {
            const LoopCounter counter = ReadLoopCounter(c.Counter, separator);
            EXPECT_EQ(counter.Limit, c.Limit) << c.Counter << " with '" << separator << "'";
            EXPECT_EQ(counter.Step, c.Step) << c.Counter << " with '" << separator << "'";
        }
    }
}

// Each case: the index register before, then for each DSE/ISG in turn the register after
// it and whether it skipped.
struct CounterStep {
    double After;
    bool Skips;
};

struct CounterCase {
    const char* Name;
    const char* Keys;
    double Start;
    std::vector<CounterStep> Steps;
};

class LoopCounterStepTest : public ProgramFixture, public ::testing::WithParamInterface<CounterCase> {};

// Each pass restores the index register, because the steps of the previous separator moved it. The
// pointer is reset to 1 before every key, so a skip shows as 2.
TEST_P(LoopCounterStepTest, CountsAndSkips) {
    const CounterCase& c = GetParam();
    SetProgram(std::vector<std::string>(3, "1"));
    for (char separator : {'.', ','}) {
        Calc.SetSystemDecimalSeparator(separator);
        Mutable().Memory[MemI] = c.Start;
        for (const CounterStep& step : c.Steps) {
            Mutable().ProgramPointer = 1;
            Keys({c.Keys});
            EXPECT_EQ(State().Memory[MemI], step.After);
            EXPECT_EQ(Pointer(), step.Skips ? 2 : 1) << "at " << step.After << " with '" << separator << "'";
        }
    }
}

// ISG skips once the integer part passes the limit: with 0.01005, 10 equals the limit of 10 and
// does not skip, but 15 does. DSE skips once the integer part is at or below the limit: with
// 6.00302, 4 stays above the limit of 3 and 2 skips.
INSTANTIATE_TEST_SUITE_P(
    Examples, LoopCounterStepTest,
    ::testing::Values(
        CounterCase{"IsgUpToTwo",
                    "42 6",
                    0.00201,
                    {{0.00201 + 1, false}, {0.00201 + 1 + 1, false}, {0.00201 + 1 + 1 + 1, true}}},
        CounterCase{"IsgWithoutDecimals", "42 6", 5, {{6, true}}},
        CounterCase{"DseDownToZero",
                    "42 5",
                    3.00001,
                    {{3.00001 - 1, false}, {3.00001 - 1 - 1, false}, {3.00001 - 1 - 1 - 1, true}}},
        CounterCase{"DseReadsPointOneAsOneHundred", "42 5", 5.1, {{5.1 - 1, true}}},
        // The counter steps past its limit of 3: reaching 2 ends the loop all the same.
        CounterCase{
            "DseSteppingPastTheLimit", "42 5", 6.00302, {{6.00302 - 2, false}, {6.00302 - 2 - 2, true}}},
        CounterCase{"IsgStepOfFive",
                    "42 6",
                    0.01005,
                    {{0.01005 + 5, false}, {0.01005 + 5 + 5, false}, {0.01005 + 5 + 5 + 5, true}}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace oskel::testing
