#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/keystroke_decoder.h"
#include "engine/operation_table.h"
#include "engine/state_access.h"
#include "support/calculator_fixture.h"

namespace oskel {
namespace {

class ExecuteTest : public testing::CalculatorFixture {
protected:
    // Each test starts with no host messages, so later checks see only what the test caused.
    ExecuteTest() { Host.Messages.clear(); }

    // Carries out a decoded sequence the way the key handler leaves it in KeyBuffer.
    void Run(const std::string& sequence) {
        // Execute takes its register operand from KeyBuffer, as the '44 10 48 x' case shows, so
        // the buffer is set before the call.
        StateAccess::Of(Calc).KeyBuffer = sequence;
        Calc.Execute(Calc.CheckValid(sequence));
    }
    MachineState& Mutable() { return StateAccess::Of(Calc); }
};

struct RegisterCase {
    const char* Sequence;
    int Index;
    double Before;
    double After;  // with X = 4
};

class StorageOperand : public ExecuteTest, public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(StorageOperand, ActsOnTheRegisterTheKeysName) {
    const RegisterCase& c = GetParam();
    Mutable().Memory[c.Index] = c.Before;
    // The stack is listed X first: X = 4, Y = 3.
    Mutable().Registers = {4, 3, 2, 1};
    Run(c.Sequence);
    EXPECT_EQ(State().Memory[c.Index], c.After);
    // Memory holds 21 registers, and every one but the named register must still be zero, so a
    // wrong index shows up here.
    for (int i = 0; i < 21; ++i) {
        if (i == c.Index) continue;
        EXPECT_EQ(State().Memory[i], 0) << "register " << i;
    }
}

// Worked rows: '44 10 5' divides register 5 by X, 12 / 4 = 3. '44 48 4' reaches register 14. '44
// 20 25' multiplies I, 3 × 4 = 12. The last row shows that surrounding spaces are ignored.
INSTANTIATE_TEST_SUITE_P(Registers, StorageOperand,
                         ::testing::ValuesIn(std::initializer_list<RegisterCase>{{"44 4", 4, 0, 4},
                                                                                 {"44 0", 0, 9, 4},
                                                                                 {"44 48 4", 14, 0, 4},
                                                                                 {"44 48 9", 19, 0, 4},
                                                                                 {"44 10 5", 5, 12, 3},
                                                                                 {"44 20 48 3", 13, 2, 8},
                                                                                 {"44 30 9", 9, 10, 6},
                                                                                 {"44 40 48 0", 10, 1, 5},
                                                                                 {"44 10 25", MemI, 10, 2.5},
                                                                                 {"44 20 25", MemI, 3, 12},
                                                                                 {"44 30 25", MemI, 5, 1},
                                                                                 {"44 40 25", MemI, 1, 5},
                                                                                 {" 44 7 ", 7, 0, 4}}));

TEST_F(ExecuteTest, RecallReadsRegisterFromTheKeys) {
    Mutable().Memory[14] = 2.5;
    Mutable().Memory[3] = 7;
    Run("45 48 4");
    EXPECT_EQ(X(), 2.5);
    // The second recall lifts the stack, so the first recalled value moves to Y.
    Run("45 3");
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Y(), 2.5);
}

TEST_F(ExecuteTest, FlagOperations) {
    Run("43 4 7");
    EXPECT_TRUE(State().Flags[7]);
    // Flag 0 is set so that clearing flag 7 can be seen to leave other flags alone.
    Run("43 4 0");
    Run("43 5 7");
    EXPECT_FALSE(State().Flags[7]);
    EXPECT_TRUE(State().Flags[0]);
}

// A sequence that is not the operation's own (only a program file can hold one) stores nothing.
TEST_F(ExecuteTest, OperandThatCannotBeReadDoesNothing) {
    Mutable().Registers[0] = 4;
    for (const char* sequence : {"26 5 44", "26 5 45"}) {
        Mutable().KeyBuffer = sequence;
        Calc.Execute(Calc.CheckValid(sequence));
    }
    // Execute is given 4410 directly, with a buffer whose last key 'x' is no keycode. No register
    // can be read, so nothing is stored and no message is posted.
    Mutable().KeyBuffer = "44 10 48 x";
    Calc.Execute(4410);
    EXPECT_EQ(State().Memory, (std::array<double, 21>{}));
    EXPECT_EQ(X(), 4);
    EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(ExecuteTest, TrimsKeyBuffer) {
    Mutable().KeyBuffer = "\t 42 22 \r\n";
    // IncompleteSequence runs no operation, but the tab, spaces, CR and LF around the buffer are
    // still removed.
    Calc.Execute(IncompleteSequence);
    EXPECT_EQ(State().KeyBuffer, "42 22");
}

// Outside user mode key 15 alone is 1/x (4 becomes 0.25) and f 15 starts a run at label E. User
// mode swaps the two.
TEST_F(ExecuteTest, UserModeExchangesTopRowWithLabels) {
    Mutable().Program = {"42 21 15"};
    Mutable().Registers[0] = 4;
    Run("15");
    EXPECT_EQ(X(), 0.25);
    EXPECT_FALSE(State().Timer1Enabled);
    Run("42 15");  // label E: a run starts there
    EXPECT_TRUE(State().Timer1Enabled);
    EXPECT_EQ(State().ProgramPointer, 0);
    // Stops the run begun above before the user-mode half.
    Calc.EnableTimer1(false);

    Mutable().UserMode = true;
    Mutable().Registers[0] = 4;
    Run("42 15");
    EXPECT_EQ(X(), 0.25);
    EXPECT_FALSE(State().Timer1Enabled);
    Run("15");
    EXPECT_TRUE(State().Timer1Enabled);
}

TEST_F(ExecuteTest, OnClosesOrHidesAndStopsTheTimer) {
    Calc.EnableTimer1(true);
    Run("41");
    EXPECT_TRUE(Host.Closed);
    EXPECT_FALSE(Host.TimerEnabled());

    // A second calculator with OnKeyCloses off hides its host instead of closing it.
    HeadlessHost host;
    Calculator calc(host);
    StateAccess::Of(calc).OnKeyCloses = false;
    StateAccess::Of(calc).KeyBuffer = "42 21 41";
    calc.Execute(41);
    EXPECT_TRUE(host.Hidden);
    EXPECT_FALSE(host.Closed);
}

// InvalidSequence posts nothing. The next two calls each post one 'Undeclared function' message
// naming the number passed.
TEST_F(ExecuteTest, UndeclaredNumbersAreReported) {
    Calc.Execute(InvalidSequence);
    EXPECT_TRUE(Host.Messages.empty());
    Calc.Execute(IncompleteSequence);
    Calc.Execute(4224);
    EXPECT_EQ(Host.Messages,
              (std::vector<std::string>{"Undeclared function -2", "Undeclared function 4224"}));
}

TEST_F(ExecuteTest, ExponentIsAppliedBeforeAnyOtherOperation) {
    Mutable().Registers = {12, 1, 0, 0};
    Mutable().ExponentEntry = true;
    Mutable().ExponentText = " 03";
    // The pending exponent ' 03' turns X = 12 into 12000 before '+' (40) adds Y = 1, giving 12001.
    Run("26 3 40");
    EXPECT_FALSE(State().ExponentEntry);
    EXPECT_EQ(X(), 12001);
}

TEST_F(ExecuteTest, ExponentIsAppliedEvenForInvalidLines) {
    Mutable().Registers[0] = 2;
    Mutable().ExponentEntry = true;
    Mutable().ExponentText = "-02";
    // Even InvalidSequence applies the pending exponent first: 2 with '-02' becomes 0.02.
    Calc.Execute(InvalidSequence);
    EXPECT_FALSE(State().ExponentEntry);
    EXPECT_EQ(X(), 0.02);
}

TEST_F(ExecuteTest, ChangeSignDuringExponentEntryTogglesTheExponentSign) {
    Mutable().Registers[0] = 2;
    Mutable().ExponentEntry = true;
    Mutable().ExponentText = " 03";
    // CHS (16) during exponent entry flips only the sign character of ExponentText, and leaves X
    // and entry mode as they were.
    Run("26 3 16");
    EXPECT_EQ(State().ExponentText, "-03");
    EXPECT_TRUE(State().ExponentEntry);
    EXPECT_EQ(X(), 2);
}

// Every sequence of keyboard keys that decodes to an operation number reaches an
// operation: no key sequence ends as an "Undeclared function".
TEST(DecoderAndDispatcher, AgreeOnEveryKeySequence) {
    // The 39 keycodes of the keyboard, the same list the keycode scan in the key handler tests
    // expects.
    const std::vector<int> keys{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26, 30, 31,
                                32, 33, 34, 35, 36, 40, 41, 42, 43, 44, 45, 48, 49};
    // Sequences grow by one key per pass, starting from the empty one.
    std::vector<std::string> sequences{""};
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& start : sequences) {
            // Only STO arithmetic with a register after the radix is four keys long.
            if (length == 4 && !start.starts_with("44 ")) continue;
            for (int key : keys) {
                // f and g only ever stand at the front of a sequence.
                if (!start.empty() && (key == 42 || key == 43)) continue;
                const std::string sequence =
                    start.empty() ? std::to_string(key) : start + ' ' + std::to_string(key);
                // The decoder is run with '.' as separator. Negative results are not operation
                // numbers and are skipped.
                const int number = DecodeKeycodes(sequence, '.').Number;
                if (number >= 0) {
                    EXPECT_TRUE(IsDeclaredOperation(number)) << sequence << " -> " << number;
                }
                // Sequences of one or two keys, and three-key ones that begin with STO, are kept
                // for extension, which matches the four-key rule above.
                if (length < 4 && (length < 3 || sequence.starts_with("44 "))) longer.push_back(sequence);
            }
        }
        sequences = std::move(longer);
    }
}

}  // namespace
}  // namespace oskel
