/*
 * Drives keyed and programmed label jumps, subroutine calls and returns through ProgramFixture,
 * and checks X and Y, the return stack, the program pointer and the Error 4 message. Each test
 * loads a program with SetProgram, may set registers, memory or the pointer through Mutable, sends
 * key codes with Keys and then reads the state back. ExpectStoppedAt bundles the three signs of a
 * finished run: where the pointer ended, RunMode and a disabled host timer.
 */
#include <gtest/gtest.h>

#include "program_fixture.h"

namespace oskel::testing {
namespace {

using Lines = std::vector<std::string>;

// LBL A, 1, +, RTN: adds one to X.
const Lines AddOne{"42 21 11", "1", "40", "43 32"};

class FlowControlTest : public ProgramFixture {
protected:
    // All three checks are needed together: a run can leave the right pointer and still have its
    // timer scheduled, or stop the timer in the wrong mode.
    void ExpectStoppedAt(int pointer) {
        EXPECT_EQ(Pointer(), pointer);
        EXPECT_EQ(State().OperatingMode, RunMode);
        EXPECT_FALSE(Host.TimerEnabled());
    }
};

TEST_F(FlowControlTest, LabelKeyRunsTheExampleProgram) {
    // f A (42 11) finds LBL A at step 0 and runs it: the 1 lifts X = 5 into Y, + gives 6 and drops
    // Y back to 0, and RTN with an empty return stack ends the run at pointer 1.
    SetProgram(AddOne);
    Mutable().Registers[0] = 5;
    Keys({"42 11"});
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(Y(), 0);
    ExpectStoppedAt(1);
}

TEST_F(FlowControlTest, UserModeSwapsTheTopRow) {
    SetProgram(AddOne);
    Mutable().Registers[0] = 5;
    // USER (42 45) only switches the mode and stores no step. After it the bare A key (11) runs
    // LBL A, while f with 11 takes the square root (16 gives 4) and f with 15 turns 4 into 0.25.
    Keys({"42 45"});
    EXPECT_TRUE(State().UserMode);
    EXPECT_TRUE(State().Program.size() == 4) << "USER is never stored";
    Keys({"11"});
    EXPECT_EQ(X(), 6);
    ExpectStoppedAt(1);
    Mutable().Registers[0] = 16;
    Keys({"42 11"});
    EXPECT_EQ(X(), 4) << "f with the A key takes the square root in USER mode";
    Mutable().Registers[0] = 4;
    Keys({"42 15"});
    EXPECT_EQ(X(), 0.25);
}

TEST_F(FlowControlTest, MissingLabelKeyShowsErrorFour) {
    SetProgram(AddOne);
    // No LBL B is stored, so the label key shows Error 4 and the pointer stays at 0.
    Keys({"42 12"});
    EXPECT_EQ(Host.Messages.back(), "  Error 4  ");
    ExpectStoppedAt(0);
}

TEST_F(FlowControlTest, NestedSubroutinesReturnInReverseOrder) {
    // ((0 + 3) * 2) + 1: the last call returns first.
    SetProgram({"42 21 11", "32 1", "1", "40", "43 32",  //
                "42 21 1", "32 2", "2", "20", "43 32",   //
                "42 21 2", "3", "40", "43 32"});
    Keys({"42 11"});
    EXPECT_EQ(X(), 7);
    EXPECT_TRUE(State().ReturnStack.empty());
    ExpectStoppedAt(1);
}

TEST_F(FlowControlTest, ReturnEndsTheNumberKeyedInTheSubroutine) {
    // The 5 keyed before RTN and the 1 keyed after it are two numbers: 5 + 1.
    SetProgram({"42 21 11", "32 1", "1", "40", "43 32", "42 21 1", "5", "43 32"});
    Keys({"42 11"});
    EXPECT_EQ(X(), 6);
    ExpectStoppedAt(1);
}

TEST_F(FlowControlTest, KeyedGsbStartsAtTheLabelWithoutAReturnAddress) {
    // A keyed GSB 3 starts a run at LBL 3 rather than making a call: 10 + 2 gives 12, the run ends
    // past the last step at pointer 5 and nothing is pushed. The 1 and the RTN before the label
    // never run.
    SetProgram({"1", "43 32", "42 21 3", "2", "40"});
    Mutable().Registers[0] = 10;
    Keys({"32 3"});
    EXPECT_EQ(X(), 12) << "runs from label 3 to the end";
    EXPECT_TRUE(State().ReturnStack.empty());
    ExpectStoppedAt(5);
}

TEST_F(FlowControlTest, KeyedGtoOnlyPositionsThePointer) {
    SetProgram({"1", "42 21 4", "2", "42 21 4"});
    Mutable().ProgramPointer = 3;
    Keys({"22 4"});
    // The pointer ends on the first LBL 4 (index 1), not the one at index 3, even though the
    // pointer started at 3.
    ExpectStoppedAt(1);  // keyed, the search starts at the top
    Keys({"31"});
    EXPECT_EQ(X(), 2) << "R/S starts with the label";
}

TEST_F(FlowControlTest, GtoInARunSearchesOnFromItselfThenFromTheTop) {
    // Inside a run, GTO 1 at index 4 searches onward from itself first. In the first program it
    // finds the LBL 1 at index 5, so 5 is keyed. In the second program no LBL 1 follows, so the
    // search wraps to index 0 and 7 is keyed.
    SetProgram({"42 21 1", "7", "43 32", "42 21 11", "22 1", "42 21 1", "5", "43 32"});
    Keys({"42 11"});
    EXPECT_EQ(X(), 5);
    SetProgram({"42 21 1", "7", "43 32", "42 21 11", "22 1", "5", "43 32"});
    Keys({"42 11"});
    EXPECT_EQ(X(), 7);
}

TEST_F(FlowControlTest, KeyedGtoToAMissingLabelLeavesThePointerBeforeStepOne) {
    SetProgram(AddOne);
    // The pointer is set past step 000 so the test shows that the failed search moves it rather
    // than leaving it in place.
    Mutable().ProgramPointer = 2;
    Keys({"22 12"});
    EXPECT_EQ(Host.Messages.back(), "  Error 4  ");
    // -1 means "before step 000". Switching to program mode then turns it into pointer 0 and shows
    // step 000.
    ExpectStoppedAt(-1);
    Keys({"43 31"});
    EXPECT_EQ(Pointer(), 0);
    EXPECT_EQ(DisplayLine(), " 000-");
}

TEST_F(FlowControlTest, EveryKeyedJumpToAMissingLabelIsErrorFour) {
    SetProgram(AddOne);
    Mutable().Memory[MemI] = 15;  // names no label
    for (const char* keys : {"32 12", "22 25", "32 25"}) {
        Host.Messages.clear();
        Mutable().ProgramPointer = 2;
        Keys({keys});
        // Exactly one message per key checks that each failure is reported once.
        EXPECT_EQ(Host.Messages, std::vector<std::string>{"  Error 4  "}) << keys;
        ExpectStoppedAt(-1);
        EXPECT_TRUE(State().ReturnStack.empty()) << keys;
    }
}

TEST_F(FlowControlTest, FailedCallInARunPushesNothing) {
    SetProgram({"42 21 11", "32 13", "9", "43 32"});
    // The return stack is emptied first, so any address pushed by the failed GSB C would show up.
    Mutable().ReturnStack = {};
    Keys({"42 11"});
    EXPECT_EQ(Host.Messages.back(), "  Error 4  ");
    EXPECT_TRUE(State().ReturnStack.empty());
    ExpectStoppedAt(0);  // the failed search leaves -1, the run's step then 0
    EXPECT_NE(X(), 9);
}

TEST_F(FlowControlTest, FailedLabelKeyInARunLeavesPointerOne) {
    // f D (42 14) inside the run finds no LBL D. Unlike a failed GSB, it leaves the pointer at 1,
    // just after LBL A.
    SetProgram({"42 21 11", "42 14", "9"});
    Keys({"42 11"});
    EXPECT_EQ(Host.Messages.back(), "  Error 4  ");
    ExpectStoppedAt(1);
}

TEST_F(FlowControlTest, LabelKeyInsideARunGoesOnAfterTheLabel) {
    // f B inside the run moves to LBL B without pushing anything and skips the 8. From there 3 + 0
    // gives 3, and the run ends past the last step at pointer 6.
    SetProgram({"42 21 11", "42 12", "8", "42 21 12", "3", "40"});
    Keys({"42 11"});
    EXPECT_EQ(X(), 3);
    EXPECT_TRUE(State().ReturnStack.empty());
    ExpectStoppedAt(6);
}

TEST_F(FlowControlTest, ReturnKeyedWithAnEmptyStackResetsThePointer) {
    SetProgram(AddOne);
    // With an empty stack, a keyed RTN puts the pointer back at 0. With {2} on the stack it pops
    // the 2 and positions there.
    Mutable().ProgramPointer = 3;
    Keys({"43 32"});
    ExpectStoppedAt(0);
    Mutable().ReturnStack = {2};
    Keys({"43 32"});
    ExpectStoppedAt(2);
    EXPECT_TRUE(State().ReturnStack.empty());
}

TEST_F(FlowControlTest, IndirectCallKeyedStartsAtTheNamedLabel) {
    SetProgram({"42 21 11", "1", "43 32", "42 21 13", "3", "43 32"});
    Mutable().Memory[MemI] = 12.7;
    Keys({"32 25"});
    EXPECT_EQ(X(), 3);
    EXPECT_TRUE(State().ReturnStack.empty());
}

TEST_F(FlowControlTest, IndirectJumpKeyedPositionsOnTheLabel) {
    SetProgram({"1", "42 21 5", "2", "43 32"});
    Mutable().Memory[MemI] = 5;
    Mutable().ProgramPointer = 3;
    Keys({"22 25"});
    ExpectStoppedAt(1);
}

TEST_F(FlowControlTest, IndirectJumpsWithinARun) {
    // I = 1 jumps to label 1, which sets I = 0 and calls label 0.
    SetProgram({"42 21 12", "22 25", "9", "42 21 1", "0", "44 25", "32 25", "43 32",  //
                "42 21 0", "4", "43 32"});
    Mutable().Memory[MemI] = 1;
    Keys({"42 12"});
    EXPECT_EQ(X(), 4) << "GTO I to label 1, then GSB I to label 0";
    EXPECT_TRUE(State().ReturnStack.empty());
}

TEST_F(FlowControlTest, IndirectLabelOutOfRangeInARunIsErrorFour) {
    for (double index : {15.0, -1.0}) {
        SetProgram({"42 21 11", "32 25", "9"});
        Mutable().Memory[MemI] = index;
        Keys({"42 11"});
        EXPECT_EQ(Host.Messages.back(), "  Error 4  ") << index;
        EXPECT_TRUE(State().ReturnStack.empty());
        ExpectStoppedAt(0);
    }
}

}  // namespace
}  // namespace oskel::testing
