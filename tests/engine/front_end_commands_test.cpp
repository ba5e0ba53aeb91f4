// The commands and views a front end uses instead of the machine state.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "display/screen_text.h"
#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "engine/keyboard.h"
#include "engine/state_access.h"
#include "support/calculator_fixture.h"
#include "support/recording_host.h"

namespace oskel {
namespace {

// A host whose next display refresh can be made to fail.
class FailingHost : public testing::RecordingHost {
public:
    void DisplayChanged() override {
        if (FailNextRefresh) {
            FailNextRefresh = false;
            throw std::runtime_error("no memory for the display");
        }
    }
    bool FailNextRefresh = false;
};

class FrontEndCommands : public testing::BasicCalculatorFixture<FailingHost> {
protected:
    std::string Shown() const { return ScreenText(Calc.Screen()); }
};

constexpr int F = Keycode::F;
constexpr int G = Keycode::G;
constexpr int Radix = Keycode::Radix;
constexpr int Enter = Keycode::Enter;
constexpr int Sto = Keycode::Store;

TEST_F(FrontEndCommands, RadixItemsChangeTheDisplayAtOnceAndTheirChecks) {
    Press({1, 2, 3, 4, Radix, 5, F, 7, 2});
    EXPECT_EQ(Shown(), " 1,234.50");
    Host.RadixMarkChecks.clear();
    Calc.RadixmarkComma1Click();
    EXPECT_EQ(Shown(), " 1.234,50");
    EXPECT_EQ(Calc.State().GroupMark, '.');
    Calc.RadixMarkDot1Click();
    EXPECT_EQ(Shown(), " 1,234.50");
    EXPECT_EQ(Host.RadixMarkChecks, (std::vector<char>{',', '.'}));
}

TEST_F(FrontEndCommands, SelectingARowMovesThePointerAndRefreshes) {
    Press({G, 31});  // program mode
    for (int digit = 1; digit <= 7; ++digit) Press({digit});
    Calc.grdProgSelectCell(5);
    EXPECT_EQ(Calc.State().ProgramPointer, 6);
    EXPECT_EQ(Shown(), " 006-     6");
    EXPECT_EQ(Calc.ProgramWindow().CurrentRow(), 5);
    for (int row : {-1, 7, 1000}) {
        Calc.grdProgSelectCell(row);  // no step there: nothing happens
        EXPECT_EQ(Calc.State().ProgramPointer, 6) << row;
    }
}

TEST_F(FrontEndCommands, StopRunEndsARunningProgramAndShowsX) {
    Press({G, 31, F, 21, 11, 1, 40, 22, 11, G, 31});  // LBL A: 1 + GTO A, forever
    Calc.Click(Keycode::GoSub);
    Calc.Click(11);
    Host.RunUntilStopped(50);
    ASSERT_TRUE(Host.TimerEnabled());
    Calc.StopRun();
    EXPECT_FALSE(Host.TimerEnabled());
    EXPECT_EQ(Calc.State().OperatingMode, RunMode);
    EXPECT_TRUE(Calc.State().KeyBuffer.empty());
    EXPECT_GT(Calc.State().Registers[0] + Calc.State().Registers[1], 10);  // it ran meanwhile
    Calc.StopRun();                                                        // nothing to stop
    EXPECT_EQ(Calc.State().OperatingMode, RunMode);
}

TEST_F(FrontEndCommands, InspectorViewsAfterAFewKeys) {
    Press({1, Enter, 2, Enter, 5, Sto, Radix, 3});
    const std::vector<ValueRow> registers = Calc.RegisterWindows().RegisterRows();
    EXPECT_EQ(registers, (std::vector<ValueRow>{{"t", "0.000000000E+0"},
                                                {"z", "1.000000000E+0"},
                                                {"y", "2.000000000E+0"},
                                                {"x", "5.000000000E+0"},
                                                {"", ""},
                                                {"LSTx", "0.000000000E+0"}}));
    const std::vector<ValueRow> memory = Calc.RegisterWindows().MemoryRows();
    ASSERT_EQ(memory.size(), 22u);
    EXPECT_EQ(memory[13], (ValueRow{"13", "5.000000000E+0"}));
    EXPECT_EQ(memory[20], (ValueRow{"", ""}));
    EXPECT_EQ(memory[21], (ValueRow{"I", "0.000000000E+0"}));

    Press({G, 31, F, 21, 11, G, 4, 3, 32, 7});  // program: LBL A, SF 3, GSB 7
    const ProgramView& program = Calc.ProgramWindow();
    ASSERT_EQ(program.RowCount(), 3);
    EXPECT_EQ(program.Row(0), (ProgramRow{"001-", "42 21 11", "f LBL A"}));
    EXPECT_EQ(program.Row(2), (ProgramRow{"003-", "32 7", "GSB 7 "}));
    EXPECT_EQ(program.CurrentRow(), 2);
    EXPECT_EQ(program.FlagCell(3), " ");  // SF 3 is a step here, not done
    EXPECT_EQ(program.ProgramName(), "(none)");
    EXPECT_EQ(program.Listing(),
              "# Oskel program: (none)\n001  42 21 11    f LBL A\n002  43 4 3      g SF 3\n"
              "003  32 7        GSB 7\n");
    Press({G, 31, G, 4, 3});  // run mode: SF 3
    EXPECT_EQ(Calc.ProgramWindow().FlagCell(3), "3");
}

TEST_F(FrontEndCommands, KeyedReturnTakesTheProgramWindowBackToStepZero) {
    Press({G, 31, 1, 2, 3, G, 31});
    Calc.grdProgSelectCell(1);
    ASSERT_EQ(Calc.ProgramWindow().CurrentRow(), 1);
    Press({G, Keycode::GoSub});  // RTN
    EXPECT_EQ(Calc.ProgramWindow().CurrentRow(), -1);
}

// The windows show the values of the last refresh, not the live state.
TEST_F(FrontEndCommands, ViewsHoldBetweenRefreshes) {
    Press({4, 2});
    const auto registers = Calc.RegisterWindows().RegisterRows();
    StateAccess::Of(Calc).Registers[0] = 7;
    StateAccess::Of(Calc).Program = {"1", "2"};
    EXPECT_EQ(Calc.RegisterWindows().RegisterRows(), registers);
    EXPECT_EQ(Calc.ProgramWindow().RowCount(), 0);
    Calc.Display();
    EXPECT_EQ(Calc.RegisterWindows().RegisterRows()[3].Value, "7.000000000E+0");
}

// A paste is one number as people write it, or nothing: each text, its value in run mode and
// the steps it keys in program mode; no steps means refused.
struct PasteCase {
    const char* Text;
    double X;
    std::vector<std::string> Steps;
};

const PasteCase PasteCases[] = {
    {"1234.5", 1234.5, {"1", "2", "3", "4", "48", "5"}},
    {"1,5", 1.5, {"1", "48", "5"}},
    {" 1,5E3\n", 1500, {"1", "48", "5", "26", "3"}},
    {"1.5e3", 1500, {"1", "48", "5", "26", "3"}},
    {"-2.5E-3", -0.0025, {"2", "48", "5", "16", "26", "3", "16"}},
    {"+12", 12, {"1", "2"}},
    {".5", 0.5, {"48", "5"}},
    {"5.", 5, {"5", "48"}},
    {"2.5.1", 0, {}},
    {"1.234.5", 0, {}},
    {"1..5", 0, {}},
    {"1e3e3", 0, {}},
    {"1,234.5", 1234.5, {"1", "2", "3", "4", "48", "5"}},
    {"-12,345,678.", -12345678, {"1", "2", "3", "4", "5", "6", "7", "8", "48", "16"}},
    {"1,234", 0, {}},
    {"-1,234E2", 0, {}},
    {"1,2345", 1.2345, {"1", "48", "2", "3", "4", "5"}},
    {"1.234", 1.234, {"1", "48", "2", "3", "4"}},
    {"12,34.5", 0, {}},
    {"1234,567.5", 0, {}},
    {"1,234.5,6", 0, {}},
    {"1.234,5", 0, {}},
    {"1 234", 0, {}},
    {"1.234.567", 0, {}},
    {"abc", 0, {}},
    {"", 0, {}},
    {".", 0, {}},
    {"12abc", 0, {}},
    {"1E", 0, {}},
    {"1E+", 0, {}},
    {"--1", 0, {}},
    {"1-", 0, {}},
    {"1e999", 0, {}},
};

TEST_F(FrontEndCommands, PasteTakesOneNumberOrNothingInRunMode) {
    Press({4, Enter, 2});
    for (const PasteCase& paste : PasteCases) {
        const MachineState before = Calc.State();
        Host.Messages.clear();
        const bool taken = !paste.Steps.empty();
        EXPECT_EQ(Calc.PasteNumber(paste.Text), taken) << paste.Text;
        if (taken) {
            EXPECT_EQ(Calc.State().Registers[0], paste.X) << paste.Text;
            EXPECT_TRUE(Host.Messages.empty()) << paste.Text;
        } else {
            EXPECT_EQ(Calc.State().Registers, before.Registers) << paste.Text;
            EXPECT_EQ(Host.Messages, std::vector<std::string>{"The clipboard holds no number."})
                << paste.Text;
        }
    }
    // A pasted number lifts the stack as a keyed one does, and not right after ENTER.
    Press({7, Enter});
    Calc.PasteNumber("3");
    EXPECT_EQ(Calc.State().Registers[0], 3);
    EXPECT_EQ(Calc.State().Registers[1], 7);
    Calc.PasteNumber("4");
    EXPECT_EQ(Calc.State().Registers[1], 3);
}

// In program mode a pasted number becomes the steps that keying it would store, also after
// a pending shift; X stays as it was. A refused paste stores nothing.
TEST_F(FrontEndCommands, PasteTakesOneNumberOrNothingInProgramMode) {
    for (const PasteCase& paste : PasteCases) {
        Press({G, 31, F});  // program mode, and f pending
        Host.Messages.clear();
        EXPECT_EQ(Calc.PasteNumber(paste.Text), !paste.Steps.empty()) << paste.Text;
        EXPECT_EQ(Calc.State().Program, paste.Steps) << paste.Text;
        EXPECT_EQ(Calc.State().ProgramPointer, static_cast<int>(paste.Steps.size())) << paste.Text;
        EXPECT_EQ(Host.Messages.empty(), !paste.Steps.empty()) << paste.Text;
        EXPECT_EQ(Calc.State().FShift, paste.Steps.empty()) << paste.Text;  // a refusal keeps it
        EXPECT_EQ(Calc.State().OperatingMode, ProgramMode) << paste.Text;
        if (!Calc.State().FShift) Press({F});
        Press({33, G, 31});  // CLEAR PRGM, back to run mode
        EXPECT_EQ(Calc.State().Registers[0], 0) << paste.Text;
    }
}

// What Copy put on the clipboard pastes back as the number shown, group marks and all, with
// either radix mark; the other mark's grouping is no number then.
TEST_F(FrontEndCommands, CopiedDisplayPastesBack) {
    Press({1, 2, 3, 4, 5, 6, Radix, 5, 16, F, 7, 2});
    for (const bool comma : {false, true}) {
        if (comma) Calc.RadixmarkComma1Click();
        Calc.Copytoclipboard1Click();
        EXPECT_EQ(Host.Clipboard, comma ? "-123.456,50" : "-123,456.50");
        Press({G, 35});  // CLx
        EXPECT_TRUE(Calc.PasteNumber(Host.Clipboard)) << Host.Clipboard;
        EXPECT_EQ(Calc.State().Registers[0], -123456.5) << Host.Clipboard;
    }
    // With the comma as radix, a point before three digits is a group mark as likely as not.
    EXPECT_FALSE(Calc.PasteNumber("-123,456.50"));
    EXPECT_FALSE(Calc.PasteNumber("1.234"));
    EXPECT_TRUE(Calc.PasteNumber("1,234"));
}

TEST_F(FrontEndCommands, OnHidesOnlyWithTheSlashS) {
    Calc.FormCreate("/s");
    Press({Keycode::On});
    EXPECT_TRUE(Host.Hidden);
    EXPECT_FALSE(Host.Closed);
    Calc.FormCreate("/S");
    Press({Keycode::On});
    EXPECT_TRUE(Host.Closed);
}

// No failure leaves a command: a floating-point fault keeps its own box, anything else is
// reported, and the calculator goes on.
TEST_F(FrontEndCommands, FailuresAreReportedNotThrown) {
    Host.FailNextRefresh = true;
    EXPECT_NO_THROW(Calc.Click(5));
    ASSERT_FALSE(Host.Messages.empty());
    EXPECT_EQ(Host.Messages.back(), "The command could not be completed: no memory for the display.");
    Host.FailNextRefresh = true;
    EXPECT_NO_THROW(Calc.RadixmarkComma1Click());
    EXPECT_NO_THROW(Calc.FormKeyDown(13, false));
    Press({6});
    EXPECT_EQ(Calc.State().KeyBuffer, "");
    EXPECT_EQ(Calc.State().Registers[0], 6);
}

}  // namespace
}  // namespace oskel
