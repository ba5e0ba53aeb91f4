/*
 * Checks the return stack's depth limit. A program that calls itself forever is stopped with
 * "Error 5" once 1,000,000 returns are pending, and its stack, storage and program are left as
 * they were. A recursion of 100,001 levels stays within the limit and unwinds fully.
 */
#include <gtest/gtest.h>

#include "program_fixture.h"

namespace oskel::testing {
namespace {

using Lines = std::vector<std::string>;

class ReturnStackLimitTest : public ProgramFixture {};

TEST_F(ReturnStackLimitTest, AProgramThatCallsItselfEndsWithErrorFiveAndKeepsTheMachine) {
    // LBL A, GSB A: every call leaves a return address behind.
    const Lines program{"42 21 11", "32 11"};
    SetProgram(program);
    Mutable().Registers = {1, 2, 3, 4};
    Mutable().Memory[5] = 7;
    Keys({"42 11"});

    EXPECT_EQ(Host.Messages.back(), "  Error 5  ");
    EXPECT_EQ(State().ReturnStack.size(), 1'000'000u) << "the refused call pushes nothing";
    EXPECT_EQ(State().ReturnStack.front(), 1);
    EXPECT_EQ(State().Registers, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(State().Memory[5], 7);
    EXPECT_EQ(Program(), program);
    EXPECT_EQ(Pointer(), 2) << "program mode shows the refused call";
    EXPECT_EQ(State().OperatingMode, RunMode);
    EXPECT_FALSE(Host.TimerEnabled());
}

TEST_F(ReturnStackLimitTest, HundredThousandLevelsCallAndReturn) {
    SetProgram(RecursiveSumProgram);
    // X = 100,000 nests 100,001 levels and sums 0..100,000 = 100,000 × 100,001 / 2 =
    // 5,000,050,000.
    Mutable().Registers[0] = 100'000;
    Keys({"42 12"});
    EXPECT_EQ(X(), 5'000'050'000.0);
    EXPECT_TRUE(State().ReturnStack.empty());
    EXPECT_EQ(State().OperatingMode, RunMode);
    // An empty message list compares as "", so the check needs no message to have been shown.
    EXPECT_NE(Host.Messages.empty() ? "" : Host.Messages.back(), "  Error 5  ");
}

}  // namespace
}  // namespace oskel::testing
