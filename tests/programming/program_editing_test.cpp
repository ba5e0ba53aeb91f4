/*
 * Checks program-mode editing. The fixture's constructor keys P/R, and each test then stores,
 * deletes and steps through lines and checks the stored vector, the pointer and the display line.
 * A separate parameterised suite sets the program length and the radix and group marks, and checks
 * the memory report text together with the return to run mode.
 */
#include <gtest/gtest.h>

#include "program_fixture.h"

namespace oskel::testing {
namespace {

using Lines = std::vector<std::string>;

class ProgramEditingTest : public ProgramFixture {
protected:
    // Keying P/R (43 31) once here starts every test in program mode at step 000 of an empty
    // memory.
    ProgramEditingTest() { Keys({"43 31"}); }
};

TEST_F(ProgramEditingTest, EmptyMemoryShowsStepZero) {
    EXPECT_EQ(State().OperatingMode, ProgramMode);
    EXPECT_EQ(DisplayLine(), " 000-");
    EXPECT_TRUE(Calc.Screen().Lit.Prgm);
}

TEST_F(ProgramEditingTest, KeyedInstructionsBecomeSteps) {
    Keys({"42 21 11"});
    EXPECT_EQ(Program(), Lines{"42 21 11"});
    EXPECT_EQ(Pointer(), 1);
    EXPECT_EQ(DisplayLine(), " 001-42.21.11");
    Keys({"1", "43 32"});
    EXPECT_EQ(Program(), (Lines{"42 21 11", "1", "43 32"}));
    EXPECT_EQ(Pointer(), 3);
}

// A full program memory stores nothing more and says so; what it holds stays.
TEST_F(ProgramEditingTest, FullMemoryRefusesTheStep) {
    SetProgram(Lines(MostProgramLines, "1"));
    Keys({"2"});
    // The size stays at the limit and the last line is still "1", so the refused step neither
    // replaces a line nor is added.
    EXPECT_EQ(Program().size(), MostProgramLines);
    EXPECT_EQ(Host.Messages.back(), "  Error 6  ");
    EXPECT_EQ(Program().back(), "1");
}

TEST_F(ProgramEditingTest, IncompleteInstructionWaitsForItsLastKey) {
    Keys({"42 21"});
    EXPECT_TRUE(Program().empty());
    Keys({"12"});
    EXPECT_EQ(Program(), Lines{"42 21 12"});
}

TEST_F(ProgramEditingTest, StoresAfterTheCurrentStep) {
    Keys({"1", "2", "3"});
    Keys({"43 21", "43 21"});  // BST twice: step 001
    Keys({"40"});
    EXPECT_EQ(Program(), (Lines{"1", "40", "2", "3"}));
    // After two BSTs the pointer is at step 001, so the 40 goes in at index 1 and the pointer
    // moves to step 002, the new line.
    EXPECT_EQ(Pointer(), 2);
    // Pointer 0 is step 000, before any line, so the 30 is inserted at the front.
    Mutable().ProgramPointer = 0;
    Keys({"30"});
    EXPECT_EQ(Program(), (Lines{"30", "1", "40", "2", "3"}));
    EXPECT_EQ(Pointer(), 1);
    // Pointer 5 is the last of five steps, so the 20 is appended and the pointer becomes 6.
    Mutable().ProgramPointer = 5;
    Keys({"20"});
    EXPECT_EQ(Program().back(), "20");
    EXPECT_EQ(Pointer(), 6);
}

TEST_F(ProgramEditingTest, StepDisplayUsesTheStepText) {
    SetProgram(Lines(11, "1"));
    Mutable().ProgramPointer = 11;
    Keys({"44 48 3"});
    EXPECT_EQ(Pointer(), 12);
    // The step number is padded to three digits, and the stored text "44 48 3" is shown as " 44
    // .3".
    EXPECT_EQ(DisplayLine(), " 012- 44 .3");
}

TEST_F(ProgramEditingTest, BackArrowDeletesTheCurrentStep) {
    Keys({"1", "2", "3"});
    // The back arrow at step 002 removes index 1 (the 2) and moves the pointer to step 001. At
    // step 000 it removes nothing, and SST to step 001 lets it delete the last line.
    Keys({"43 21", "35"});  // at step 002
    EXPECT_EQ(Program(), (Lines{"1", "3"}));
    EXPECT_EQ(Pointer(), 1);
    Keys({"35"});
    EXPECT_EQ(Program(), Lines{"3"});
    EXPECT_EQ(Pointer(), 0);
    Keys({"35"});  // nothing to delete at step 000
    EXPECT_EQ(Program(), Lines{"3"});
    EXPECT_EQ(Pointer(), 0);
    Keys({"21", "35"});
    EXPECT_TRUE(Program().empty());
    EXPECT_EQ(Pointer(), 0);
}

TEST_F(ProgramEditingTest, SingleStepAndBackStepWrap) {
    Keys({"1", "2", "3"});
    Keys({"21"});
    // With 3 steps the pointer wraps from 3 to 1, and BST from 1 wraps to 3. Step 000 is only
    // reached by setting the pointer, and BST stays there.
    EXPECT_EQ(Pointer(), 1) << "SST from the last step goes to step 001";
    Keys({"43 21"});
    EXPECT_EQ(Pointer(), 3) << "BST from step 001 goes to the last step";
    Mutable().ProgramPointer = 0;
    Keys({"43 21"});
    EXPECT_EQ(Pointer(), 0) << "BST stays at step 000";
    Keys({"21"});
    EXPECT_EQ(Pointer(), 1);
    EXPECT_EQ(Program().size(), 3u) << "SST and BST are never stored";
}

TEST_F(ProgramEditingTest, SingleStepThroughEmptyMemoryShowsStepZero) {
    const auto before = Host.Now();
    Keys({"21"});
    EXPECT_EQ(Pointer(), 0);
    EXPECT_TRUE(Shown(" 000-"));
    // The step-000 display is held for at least 500 ms of host time.
    EXPECT_GE(Host.Now() - before, 500u);
    Keys({"43 21"});
    EXPECT_EQ(Pointer(), 0);
}

TEST_F(ProgramEditingTest, ClearProgramEmptiesMemoryInProgramMode) {
    Keys({"1", "2"});
    Mutable().ProgramName = "two.prg";
    // CLEAR PRGM (42 33) in program mode empties memory, puts the pointer at 0 and resets the name
    // to "(none)".
    Keys({"42 33"});
    EXPECT_TRUE(Program().empty());
    EXPECT_EQ(Pointer(), 0);
    EXPECT_EQ(State().ProgramName, "(none)");
    EXPECT_EQ(DisplayLine(), " 000-");
}

TEST_F(ProgramEditingTest, ClearProgramInRunModeOnlyMovesThePointer) {
    Keys({"1", "2", "43 31"});
    Mutable().ProgramName = "two.prg";
    // In run mode 42 33 keeps the program and its name, ends number entry, enables stack lift and
    // moves the pointer to step 001.
    Keys({"42 33"});
    EXPECT_EQ(Program(), (Lines{"1", "2"}));
    EXPECT_EQ(Pointer(), 1);
    EXPECT_EQ(State().ProgramName, "two.prg");
    EXPECT_FALSE(State().EntryInProgress);
    EXPECT_TRUE(State().StackLiftEnabled);

    SetProgram({});
    // With an empty program there is no step 001, so the pointer stays at 0.
    Keys({"42 33"});
    EXPECT_EQ(Pointer(), 0) << "the pointer never passes the last step";
}

TEST_F(ProgramEditingTest, ProgramRunSwitchToggles) {
    Keys({"1", "43 31"});
    EXPECT_EQ(State().OperatingMode, RunMode);
    EXPECT_FALSE(Calc.Screen().Lit.Prgm);
    Mutable().ProgramPointer = -1;  // left by a failed label search
    // Entering program mode turns a pointer of -1 into 0.
    Keys({"43 31"});
    EXPECT_EQ(State().OperatingMode, ProgramMode);
    EXPECT_EQ(Pointer(), 0);
    EXPECT_EQ(Program(), Lines{"1"}) << "P/R is never stored";
}

struct MemoryCase {
    std::size_t Steps;
    // Selects which mark is the radix: 0 sets '.' as radix and ',' as group mark, and 1 swaps
    // them.
    int RadixMenuKey;  // 0: the point, 1: the comma
    const char* Text;
};

class MemoryReportTest : public ProgramFixture, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(MemoryReportTest, ReportsFreeStepsAndTheRadixMark) {
    SetProgram(Lines(GetParam().Steps, "1"));
    Mutable().RadixMark = GetParam().RadixMenuKey == 0 ? '.' : ',';
    Mutable().GroupMark = GetParam().RadixMenuKey == 0 ? ',' : '.';
    Keys({"43 31", "43 45"});
    EXPECT_EQ(Host.Messages.back(), GetParam().Text);
    EXPECT_EQ(State().OperatingMode, RunMode) << "the report leaves program mode";
}

// Free steps are 999 minus the stored steps: 12 steps give 987, and 1000 give -1, which is shown
// after the "P-" as "--1". The r- field shows the radix mark in use.
INSTANTIATE_TEST_SUITE_P(Texts, MemoryReportTest,
                         ::testing::Values(MemoryCase{0, 0, " P-999, r- .9"},
                                           MemoryCase{0, 1, " P-999, r- ,9"},
                                           MemoryCase{12, 0, " P-987, r- .9"},
                                           MemoryCase{1000, 0, " P--1, r- .9"}));

}  // namespace
}  // namespace oskel::testing
