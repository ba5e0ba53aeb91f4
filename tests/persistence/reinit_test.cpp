/*
 * Checks what Reinit1Click does to a run over a temporary state directory. The state file is
 * deleted and the machine takes its start values, but two window choices are kept. The host is
 * asked to hide the inspector, recheck the radix mark and refresh the program, and its last
 * message is checked. Number and exponent entry end, and a later save writes the file again.
 */
#include <gtest/gtest.h>

#include "display/screen_text.h"
#include "state_test_support.h"

namespace oskel {
namespace {

using Reinit = testing::StateFileFixture;

TEST_F(Reinit, DeletesTheFileAndStartsAfresh) {
    MachineState& s = State();
    s.UserMode = true;
    s.DisplayMode = "SCI";
    s.RadixMark = ',';
    s.GroupMark = '.';
    s.Memory[4] = 9;
    s.Registers[0] = 2;
    s.Flags[1] = true;
    s.Program = {"42 21 11", "43 32"};
    s.ProgramPointer = 2;
    s.ProgramName = "demo.prg";
    // Saved before the next four fields are set, so those changes live only in memory, yet Reinit
    // still has to reset the return stack and the operating mode.
    ASSERT_TRUE(First.Calc.SaveOskel());
    s.ReturnStack = {1, 0};
    s.ShowRunningMessage = true;
    s.RunAtFullSpeed = true;
    s.OperatingMode = ProgramMode;
    // Emptied so that the front entry is the refresh Reinit itself asks for, not one left from
    // setting up the run.
    First.Host.ProgramRefreshes.clear();

    First.Calc.Reinit1Click();

    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_FALSE(s.UserMode);
    EXPECT_EQ(s.DisplayMode, "FIX");
    EXPECT_EQ(s.RadixMark, '.');
    EXPECT_EQ(s.GroupMark, ',');
    EXPECT_EQ(s.Memory[4], 0);
    EXPECT_EQ(s.Registers[0], 0);
    EXPECT_FALSE(s.Flags[1]);
    EXPECT_TRUE(s.Program.empty());
    EXPECT_EQ(s.ProgramPointer, 0);
    EXPECT_EQ(s.ProgramName, "(none)");
    EXPECT_TRUE(s.ReturnStack.empty());
    // The running-message choice survives Reinit, just as the speed choice on the next line does.
    EXPECT_TRUE(s.ShowRunningMessage);
    EXPECT_TRUE(s.RunAtFullSpeed) << "a choice of the window, kept in its own file";
    EXPECT_EQ(s.OperatingMode, RunMode);
    EXPECT_EQ(First.Host.InspectorHides, 1);
    EXPECT_EQ(First.Host.RadixMarkChecks.back(), '.');
    EXPECT_EQ(First.Host.ProgramRefreshes.front(), true);
    EXPECT_EQ(First.Host.Messages.back(), "  Pr Error ");
}

// An exponent being keyed ends with the machine it belonged to: the next key starts afresh.
TEST_F(Reinit, EndsAnExponentBeingKeyed) {
    for (const int key : {1, 26, 16, 6}) First.Calc.Click(key);  // 1 EEX CHS 6
    First.Calc.Reinit1Click();
    // After Reinit the display shows zero in FIX with 4 digits. The next key, 5, then starts a
    // fresh number instead of joining the abandoned exponent.
    EXPECT_EQ(ScreenText(First.Calc.Screen()), " 0.0000");
    First.Calc.Click(5);
    EXPECT_EQ(ScreenText(First.Calc.Screen()), " 5");
}

TEST_F(Reinit, TheFileReturnsWithTheNextSave) {
    ASSERT_TRUE(First.Calc.SaveOskel());
    First.Calc.Reinit1Click();
    EXPECT_FALSE(std::filesystem::exists(File()));
    ASSERT_TRUE(First.Calc.SaveOskel());
    EXPECT_TRUE(std::filesystem::exists(File()));
}

// Chosen while a number is keyed, Reinit still ends with the start values on the display.
TEST_F(Reinit, DuringNumberEntryShowsTheStartValues) {
    for (int key : {1, 2}) First.Calc.Click(key);
    First.Calc.Reinit1Click();
    EXPECT_EQ(ScreenText(First.Calc.Screen()), " 0.0000");
    EXPECT_FALSE(State().EntryInProgress);
}

}  // namespace
}  // namespace oskel
