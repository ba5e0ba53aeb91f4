/*
 * Exercises Calculator's key handling through Press and Click. It covers how keys collect in
 * KeyBuffer into sequences, the f and g shifts and their annunciators, program mode storing steps,
 * exponent entry and the PC-keyboard mapping. It also covers faults, and keys that arrive while an
 * error message, a step preview or a program run holds the machine. Timed cases schedule clicks on
 * the host's clock with Schedule, and Press or RunUntilStopped advances the clock, so the keys
 * land in the middle of those waits. State is arranged directly through StateAccess before keys
 * are pressed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/keyboard.h"
#include "engine/keystroke_decoder.h"
#include "engine/pc_keys.h"
#include "engine/state_access.h"
#include "support/calculator_fixture.h"

namespace oskel {
namespace {

// Keycodes as they appear in KeyBuffer and in stored steps: STO, radix, 3 is stored as '44 48 3'.
constexpr int F = 42, G = 43, STO = 44, RCL = 45, GSB = 32, EEX = 26, ENTER = 36, CHS = 16;
constexpr int Plus = 40, Divide = 10, RS = 31, Radix = 48, Square = 11, RollDown = 33;

class KeyHandlerTest : public testing::CalculatorFixture {
protected:
    KeyHandlerTest() { Host.Messages.clear(); }

    MachineState& Mutable() { return StateAccess::Of(Calc); }
    // True if the host received this message at any point since the messages were last cleared.
    bool Shown(const std::string& message) const {
        return std::find(Host.Messages.begin(), Host.Messages.end(), message) != Host.Messages.end();
    }
    // Annunciators are read from the screen model, so each check also proves the display follows
    // FShift and GShift.
    bool AnnunciatorF() const { return Calc.Screen().Lit.F; }
    bool AnnunciatorG() const { return Calc.Screen().Lit.G; }
};

TEST_F(KeyHandlerTest, ShiftPrefixGoesInFrontOfTheSequence) {
    Press({F, 8});
    EXPECT_EQ(State().KeyBuffer, "42 8");
    EXPECT_TRUE(State().FShift);
    EXPECT_TRUE(AnnunciatorF());
    // The digit completes SCI 2, then empties the buffer and clears the shift and its annunciator.
    Press({2});
    EXPECT_EQ(State().DisplayMode, "SCI");
    EXPECT_EQ(State().DisplayDigits, 2);
    EXPECT_EQ(State().KeyBuffer, "");
    EXPECT_FALSE(State().FShift);
    EXPECT_FALSE(AnnunciatorF());
}

// The keys clicked in order, and the f and g states expected after them.
struct ShiftCase {
    std::vector<int> Keys;
    bool F;
    bool G;
};

class ShiftKeys : public KeyHandlerTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftKeys, ToggleAndReplaceEachOther) {
    for (int key : GetParam().Keys) Calc.Click(key);
    EXPECT_EQ(State().FShift, GetParam().F);
    EXPECT_EQ(State().GShift, GetParam().G);
    EXPECT_EQ(AnnunciatorF(), GetParam().F);
    EXPECT_EQ(AnnunciatorG(), GetParam().G);
    EXPECT_EQ(State().KeyBuffer, "");
}

// A shift pressed again is cancelled, and the other shift replaces it, so F G F leaves only f.
INSTANTIATE_TEST_SUITE_P(Sequences, ShiftKeys,
                         ::testing::ValuesIn(std::initializer_list<ShiftCase>{{{F}, true, false},
                                                                              {{F, F}, false, false},
                                                                              {{G}, false, true},
                                                                              {{G, G}, false, false},
                                                                              {{F, G}, false, true},
                                                                              {{G, F}, true, false},
                                                                              {{F, G, F}, true, false}}));

// STO f ENTER collects as 42 44 36: dropped, and f stays for the next key.
TEST_F(KeyHandlerTest, InvalidSequenceIsDroppedWithTheShiftKept) {
    Mutable().Registers[0] = 5;
    Press({STO, F, ENTER});
    EXPECT_EQ(State().KeyBuffer, "");
    EXPECT_TRUE(State().FShift);
    EXPECT_TRUE(AnnunciatorF());
    Press({4});  // f x⇄I
    EXPECT_EQ(State().Memory[MemI], 5);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(State().FShift);
}

TEST_F(KeyHandlerTest, IncompleteSequenceCollectsKeys) {
    Mutable().Registers[0] = 7;
    Press({STO});
    // A plain partial sequence is kept with a leading space, ' 44'. A shifted one starts with its
    // shift code instead, as '42 8'.
    EXPECT_EQ(State().KeyBuffer, " 44");
    Press({Radix});
    EXPECT_EQ(State().KeyBuffer, " 44 48");
    Press({3});
    // Radix then 3 names register 13, so X = 7 is stored there and the buffer empties.
    EXPECT_EQ(State().Memory[13], 7);
    EXPECT_EQ(State().KeyBuffer, "");
}

TEST_F(KeyHandlerTest, StoEnterSeedsTheRandomGenerator) {
    std::vector<double> draws;
    for (int i = 0; i < 2; ++i) {
        Mutable().Registers[0] = 0.5;
        // STO ENTER stores X = 0.5 as the seed, and f ENTER leaves a draw in X. The same seed must
        // give the same draw.
        Press({STO, ENTER, F, ENTER});
        draws.push_back(X());
    }
    EXPECT_EQ(draws[0], draws[1]);
}

TEST_F(KeyHandlerTest, KeycodesOfNoKeyDoNothing) {
    Press({5, STO});
    // Negatives, gaps such as 17 and 37, and codes past 49 are ignored and leave the pending ' 44'
    // intact.
    for (int keycode : {-1, 17, 37, 46, 47, 50, 141, 1141}) Calc.Click(keycode);
    EXPECT_EQ(State().KeyBuffer, " 44");
    EXPECT_FALSE(Host.Closed);
    Calc.Frame21tb1Click(F);  // f and g reach their own handlers
    EXPECT_TRUE(State().FShift);
    EXPECT_EQ(State().KeyBuffer, " 44");
}

TEST(Keycodes, AreTheKeysOfTheKeyboard) {
    std::vector<int> keycodes;
    // Scans -5 to 199 and expects exactly the 39 keys of the keyboard.
    for (int keycode = -5; keycode < 200; ++keycode)
        if (IsKeycode(keycode)) keycodes.push_back(keycode);
    EXPECT_EQ(keycodes, (std::vector<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                          13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26, 30, 31,
                                          32, 33, 34, 35, 36, 40, 41, 42, 43, 44, 45, 48, 49}));
}

TEST_F(KeyHandlerTest, LastKeyWasEnterFollowsTheLastRunModeKey) {
    Press({ENTER});
    EXPECT_TRUE(State().LastKeyWasEnter);
    // A shift key leaves LastKeyWasEnter as it was, and the next operation key clears it.
    Press({F});
    EXPECT_TRUE(State().LastKeyWasEnter);
    Press({RollDown});
    EXPECT_FALSE(State().LastKeyWasEnter);
}

TEST_F(KeyHandlerTest, UpArrowRollsUpAndLeavesNoShift) {
    for (bool fFirst : {false, true}) {
        Mutable().Registers = {1, 2, 3, 4};
        if (fFirst) Press({F});
        // The Up arrow rolls the stack up, {1,2,3,4} to {4,1,2,3}, whether or not f was pending,
        // and leaves both shifts clear.
        Calc.FormKeyDown(VirtualKey::Up, false);
        EXPECT_EQ(State().Registers, (std::array<double, 4>{4, 1, 2, 3})) << "f first: " << fFirst;
        EXPECT_FALSE(State().FShift);
        EXPECT_FALSE(State().GShift);
    }
    // Down rolls it back, and the letter A maps to no key and changes nothing.
    Calc.FormKeyDown(VirtualKey::Down, false);
    EXPECT_EQ(State().Registers, (std::array<double, 4>{1, 2, 3, 4}));
    Calc.FormKeyDown(65, false);  // A: no calculator key
    EXPECT_EQ(State().Registers, (std::array<double, 4>{1, 2, 3, 4}));
}

TEST(PcKeys, MapToCalculatorKeys) {
    struct Case {
        int VirtualKey;
        bool Shift;
        PcKey Expected;
    };
    const auto key = [](int keycode) { return PcKey{PcKeyAction::Key, keycode}; };
    // Both the number row and the keypad give digits. The keypad operators give 20, 40, 30 and 10,
    // and both '.' and ',' give the radix 48. An empty PcKey means no calculator key, as for codes
    // beyond a byte such as 106 + 256. Up is the only case that pushes g before its key.
    const Case cases[] = {
        {8, false, key(35)},   {13, false, key(36)},  {38, false, {PcKeyAction::GShiftThenKey, 33}},
        {40, false, key(33)},  {48, false, key(0)},   {55, true, key(7)},
        {57, false, key(9)},   {56, false, key(8)},   {56, true, key(20)},
        {96, false, key(0)},   {105, false, key(9)},  {106, false, key(20)},
        {107, false, key(40)}, {109, false, key(30)}, {110, false, key(48)},
        {111, false, key(10)}, {67, false, key(16)},  {69, true, key(26)},
        {187, false, key(40)}, {188, false, key(48)}, {189, false, key(30)},
        {190, false, key(48)}, {191, false, key(10)}, {65, false, {}},
        {108, false, {}},      {0, false, {}},        {-1, false, {}},
        {47, false, {}},       {58, false, {}},       {106 + 256, false, {}}};
    for (const Case& c : cases) EXPECT_EQ(MapPcKey(c.VirtualKey, c.Shift), c.Expected) << c.VirtualKey;
}

TEST_F(KeyHandlerTest, ProgramModeStoresStepsAndActsOnImmediateOperations) {
    Press({G, RS});  // P/R
    ASSERT_EQ(State().OperatingMode, ProgramMode);
    Press({F, 21, 11, 2, STO, Radix, 3, F, Plus});
    // Each complete sequence becomes one step string, and a lone digit is stored as its own code.
    EXPECT_EQ(State().Program, (std::vector<std::string>{"42 21 11", "2", "44 48 3", "42 40"}));
    Press({F, 21});  // LBL waits: nothing is stored yet
    EXPECT_EQ(State().Program.size(), 4u);
    Press({21});  // SST is no label: dropped, f kept
    EXPECT_TRUE(State().FShift);
    Press({33});  // f CLEAR PRGM acts at once
    EXPECT_TRUE(State().Program.empty());
    Press({G, RS});
    EXPECT_EQ(State().OperatingMode, RunMode);
    EXPECT_EQ(State().KeyBuffer, "");
}

TEST_F(KeyHandlerTest, ImmediateOperationsAreNeverStored) {
    Press({G, RS, 1, 2});
    const std::vector<std::string> program{"1", "2"};
    ASSERT_EQ(State().Program, program);
    Press({21});  // SST past the last step: back to the first
    // Steps count from 1, so wrapping past the last step lands on pointer 1.
    EXPECT_EQ(State().ProgramPointer, 1);
    Press({G, 21, F, 35, F, 45});  // BST, CLEAR PREFIX, USER
    EXPECT_TRUE(State().UserMode);
    EXPECT_EQ(State().Program, program);
    EXPECT_EQ(State().OperatingMode, ProgramMode);
    Press({35});  // ← deletes the step shown
    EXPECT_EQ(State().Program.size(), 1u);
    Press({G, 45});  // MEM reports through an error message, which leaves program mode
    EXPECT_EQ(State().OperatingMode, RunMode);
    EXPECT_EQ(State().Program.size(), 1u);
}

TEST_F(KeyHandlerTest, ExponentSequenceStaysInKeyBuffer) {
    Press({1, EEX, 5, 3});
    // Exponent digits stay in the buffer while entry lasts. CHS then negates the exponent, and +
    // finishes it: 1e-53 plus Y = 0 stays 1e-53.
    EXPECT_EQ(State().KeyBuffer, "26 5 3");
    EXPECT_TRUE(State().ExponentEntry);
    Press({CHS, Plus});
    EXPECT_FALSE(State().ExponentEntry);
    EXPECT_EQ(State().KeyBuffer, "");
    EXPECT_EQ(X(), 1e-53);
}

// The exponent keys go on collecting after an EEX that a program step keyed.
TEST_F(KeyHandlerTest, ExponentBegunByAProgramGoesOnFromTheKeys) {
    Mutable().Program = {"42 21 11", "5", "26", "2"};
    // GSB A runs LBL A, 5, EEX, 2 and leaves exponent entry open at 5E2. The keyed 3 extends it to
    // 5E23, and ENTER copies it to Y.
    Press({GSB, 11});
    ASSERT_TRUE(State().ExponentEntry);
    Press({3, ENTER});
    EXPECT_EQ(X(), 5e23);
    EXPECT_EQ(Y(), 5e23);
}

TEST_F(KeyHandlerTest, StorageKeysDuringExponentEntryStartTheirOwnSequence) {
    // STO ends exponent entry at once, finishing 1E5 = 100000, and opens its own sequence ' 44'.
    Press({1, EEX, 5, STO});
    EXPECT_FALSE(State().ExponentEntry);
    EXPECT_EQ(X(), 100000);
    EXPECT_EQ(State().KeyBuffer, " 44");
    Press({2});
    EXPECT_EQ(State().Memory[2], 100000);

    Mutable().Memory[3] = 8;
    // RCL likewise finishes 2E2 = 200, which the recall lifts into Y.
    Press({2, EEX, 2, RCL, 3});
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(Y(), 200);
}

TEST_F(KeyHandlerTest, LabelKeysDuringExponentEntryStartTheirOwnSequence) {
    Mutable().Program = {"42 21 11", "43 32"};
    // GSB finishes 3E2 = 300 and waits for its label. Label A holds LBL A then g RTN, so the run
    // returns at once and X is unchanged.
    Press({3, EEX, 2, GSB});
    EXPECT_EQ(State().KeyBuffer, " 32");
    EXPECT_EQ(X(), 300);
    Press({11});  // runs A, which returns at once
    EXPECT_FALSE(State().Timer1Enabled);
    EXPECT_EQ(X(), 300);
    EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(KeyHandlerTest, ShiftedKeyDuringExponentEntryActsOnTheFinishedNumber) {
    // g x² finishes 1E5 before squaring it, giving 1e10.
    Press({1, EEX, 5, G, Square});
    EXPECT_EQ(X(), 1e10);
    EXPECT_FALSE(State().ExponentEntry);
    EXPECT_FALSE(State().GShift);

    Press({2, EEX, 1, F, 7});  // FIX waits for its digit
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(State().KeyBuffer, "42 7");
    Press({1});
    EXPECT_EQ(State().DisplayDigits, 1);
}

// An operation that faults is abandoned, but the key handler still finishes its work.
TEST_F(KeyHandlerTest, UncaughtFaultIsReportedAndTheNextKeyStartsAfresh) {
    // ENTER first, so the later check shows that the faulting key still cleared LastKeyWasEnter. X
    // = 1e200 makes g x² overflow; the stack keeps its values while LASTx has taken X.
    Press({ENTER});
    Mutable().Registers = {1e200, 3, 0, 0};
    Press({G, Square});
    EXPECT_EQ(Host.Messages, std::vector<std::string>{"Floating point overflow."});
    EXPECT_EQ(State().Registers, (std::array<double, 4>{1e200, 3, 0, 0}));
    EXPECT_EQ(State().LastX, 1e200);
    EXPECT_EQ(State().KeyBuffer, "");
    EXPECT_FALSE(State().GShift);
    EXPECT_FALSE(AnnunciatorG());
    EXPECT_FALSE(State().LastKeyWasEnter);
    // The next key acts normally: roll down brings 3 into X.
    Press({RollDown});
    EXPECT_EQ(X(), 3);
}

TEST_F(KeyHandlerTest, KeyDuringAnErrorMessageEndsTheMessageThenActs) {
    Press({Divide});  // 0 / 0: "  Error 0  " for one second
    ASSERT_TRUE(Shown("  Error 0  "));
    Host.Messages.clear();
    // Three clicks timed to land during the second one-second message. The first ends the message
    // and then acts, so 1 and 2 form 12 and STO waits.
    Host.Schedule(Host.Now() + 300, [this] { Calc.Click(1); });
    Host.Schedule(Host.Now() + 600, [this] { Calc.Click(2); });
    Host.Schedule(Host.Now() + 700, [this] { Calc.Click(STO); });
    Press({Divide});
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(State().KeyBuffer, " 44");  // the sequence begun during the message waits
    Press({4});
    EXPECT_EQ(State().Memory[4], 12);
}

// Keys pressed while SST previews its step wait for the step, and then start afresh.
TEST_F(KeyHandlerTest, KeysDuringAStepPreviewActAfterTheStep) {
    Mutable().Program = {"42 20", "34"};  // x>y: a line that no key may be glued to
    Mutable().Registers = {2, 1, 0, 0};
    Host.Schedule(Host.Now() + 100, [this] { Calc.Click(5); });
    Press({21});
    // The step ran first and left the stack alone. Then 5 was keyed as a new entry, lifting 2 and
    // 1.
    EXPECT_EQ(State().Registers, (std::array<double, 4>{5, 2, 1, 0}));
    EXPECT_EQ(State().KeyBuffer, "");
    Host.Schedule(Host.Now() + 100, [this] { Calc.Click(STO); });
    Host.Schedule(Host.Now() + 200, [this] { Calc.Click(3); });
    Press({21});  // x⇄y, then STO 3
    // x⇄y put 2 in X before STO 3 acted, so register 3 holds 2.
    EXPECT_EQ(State().Memory[3], 2);
    EXPECT_EQ(State().KeyBuffer, "");
}

// Each test starts with a program running GSB A on an endless loop. PressAt schedules a click a
// given time after the host's current time.
class RunTest : public KeyHandlerTest {
protected:
    RunTest() {
        Mutable().Program = {"42 21 11", "22 11"};  // LBL A, GTO A: runs until stopped
        Press({GSB});
        Calc.Click(11);
    }
    void PressAt(std::uint64_t delay, int key) {
        Host.Schedule(Host.Now() + delay, [this, key] { Calc.Click(key); });
    }
};

TEST_F(RunTest, KeyEndsTheRunThenActs) {
    ASSERT_TRUE(State().Timer1Enabled);
    PressAt(55, 7);
    // A result under the 1000 limit means the run ended before the limit.
    EXPECT_LT(Host.RunUntilStopped(1000), 1000u);
    EXPECT_EQ(State().OperatingMode, RunMode);
    EXPECT_FALSE(State().Timer1Enabled);
    EXPECT_EQ(X(), 7);
    // After ending the run, the key is handled as a fresh digit: X = 7 with entry still open.
    EXPECT_TRUE(State().EntryInProgress);
    EXPECT_EQ(State().KeyBuffer, "");
}

TEST_F(RunTest, KeyEndsTheRunWhenNoTickIsDue) {
    // Clicked at once, before any timer tick, the key still ends the run and then acts.
    Calc.Click(7);
    EXPECT_FALSE(State().Timer1Enabled);
    EXPECT_EQ(State().OperatingMode, RunMode);
    EXPECT_EQ(X(), 7);
}

TEST_F(RunTest, RunStopOnlyEndsTheRun) {
    // R/S ends the run and does nothing more, leaving run mode.
    PressAt(55, RS);
    EXPECT_LT(Host.RunUntilStopped(1000), 1000u);
    EXPECT_FALSE(State().Timer1Enabled);
    EXPECT_EQ(State().OperatingMode, RunMode);
}

TEST_F(RunTest, ShiftKeysChangeNothingDuringARun) {
    bool shiftSeen = true;
    bool stillRunning = false;
    // f and g clicked mid-run set no shift and do not stop the run. The later 5 stops it and is
    // keyed.
    Host.Schedule(Host.Now() + 55, [&] {
        Calc.Click(F);
        Calc.Click(G);
        shiftSeen = State().FShift || State().GShift || AnnunciatorF() || AnnunciatorG();
        stillRunning = State().Timer1Enabled;
    });
    PressAt(100, 5);
    Host.RunUntilStopped(1000);
    EXPECT_FALSE(shiftSeen);
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(X(), 5);
}

TEST_F(RunTest, LabelKeyedDuringARunStartsANewRun) {
    // GSB A keyed mid-run starts a fresh run, still going when the 50 limit is reached. R/S then
    // stops it.
    PressAt(55, GSB);
    PressAt(56, 11);
    EXPECT_EQ(Host.RunUntilStopped(50), 50u);
    EXPECT_TRUE(State().Timer1Enabled);
    Calc.Click(RS);
    EXPECT_FALSE(State().Timer1Enabled);
}

// Keys that arrive together during a run are carried out in the order they came.
TEST_F(RunTest, KeysArrivingTogetherKeepTheirOrder) {
    // Three clicks at the same moment give 123, so they are handled in arrival order, and the
    // first also ends the run.
    PressAt(55, 1);
    PressAt(55, 2);
    PressAt(55, 3);
    Host.RunUntilStopped(1000);
    EXPECT_EQ(X(), 123);
    EXPECT_FALSE(State().Timer1Enabled);
}

}  // namespace
}  // namespace oskel
