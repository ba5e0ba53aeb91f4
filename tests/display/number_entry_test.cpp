/*
 * Keys the calculator through the display fixture and checks number entry: the entry text, the X
 * and Y registers, stack lift, the exponent field and the shown line after each key. State() reads
 * the calculator's state and Mutable() writes it, so one test fills the key buffer directly before
 * calling a key handler. Named keys such as EnterKey, Radix, Eex, Chs and Back sit beside plain
 * digits in the same Press list.
 */
#include "display_fixture.h"

namespace oskel::testing {
namespace {

class NumberEntry : public DisplayFixture {};

// Entry turns stack lift off, so keys that follow append to the entry without pushing.
TEST_F(NumberEntry, DigitsBuildTheTextAndX) {
    Press({1, 2, 3});
    EXPECT_EQ(State().EntryText, "123");
    EXPECT_EQ(X(), 123);
    EXPECT_EQ(Line(), " 123");
    EXPECT_TRUE(State().EntryInProgress);
    EXPECT_FALSE(State().StackLiftEnabled);
}

// A radix with no digits starts the text as 0.; the second radix adds nothing, so only the 5
// lands.
TEST_F(NumberEntry, RadixFirstStartsWithZero) {
    Press({Radix});
    EXPECT_EQ(State().EntryText, "0.");
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Line(), " 0.");
    Press({Radix, 5});  // a second radix does nothing
    EXPECT_EQ(State().EntryText, "0.5");
}

TEST_F(NumberEntry, TenDigitsFitAndTenMoreAfterTheRadix) {
    Press({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 9});
    EXPECT_EQ(State().EntryText, "1234567890");
    // The line groups the integer part in threes with commas, while the entry text keeps no
    // separators.
    EXPECT_EQ(Line(), " 1,234,567,890");
    Press({Radix, 5, 6});  // twelve characters at most
    EXPECT_EQ(State().EntryText, "1234567890.5");

    Press({EnterKey, 1, Radix, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 7});
    // After "1." only ten more characters fit, so the final 7 is dropped.
    EXPECT_EQ(State().EntryText, "1.1234567890");
    EXPECT_EQ(X(), 1.123456789);
}

// Zeros keyed before or after the digits stay in the text and on the line, while X holds only the
// value.
TEST_F(NumberEntry, LeadingAndTrailingZerosStay) {
    Press({0, 1});
    EXPECT_EQ(State().EntryText, "01");
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Line(), " 01");
    Press({EnterKey, 0, 0, 0, 1, 2, 3, 4, Radix, 5, 0});
    EXPECT_EQ(Line(), " 0,001,234.50") << "groups fall in threes from the radix mark";
}

// ENTER copies 7 into Y and turns lift off, so the 5 replaces X without a second push. After +,
// lift is on again, so the next 5 pushes the sum 12 into Y.
TEST_F(NumberEntry, TheFirstDigitPushesOnlyWhenStackLiftIsOn) {
    Press({7, EnterKey, 5});
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Y(), 7);
    EXPECT_EQ(State().Registers[2], 0) << "ENTER pushed; the 5 did not push again";
    Press({PlusKey, 5});
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Y(), 12);
    EXPECT_EQ(State().LastX, 5) << "number entry never writes LAST X";
}

// The field holds two digits and shifts left, so keying 2, 3 and 4 gives 02, 23, then 34, and the
// 2 is lost.
TEST_F(NumberEntry, ExponentDigitsShiftThroughTheField) {
    Press({1, Eex});
    EXPECT_EQ(State().ExponentText, " 00");
    Press({2});
    EXPECT_EQ(State().ExponentText, " 02");
    Press({3});
    EXPECT_EQ(State().ExponentText, " 23");
    Press({4});
    EXPECT_EQ(State().ExponentText, " 34");
    // The line shows the mantissa, then the exponent at its right end.
    EXPECT_EQ(Line(), " 1       34");
    Press({EnterKey});
    EXPECT_EQ(X(), 1E34);
    EXPECT_EQ(Y(), 1E34);
    EXPECT_FALSE(State().ExponentEntry);
}

TEST_F(NumberEntry, TheRadixKeyIsIgnoredInTheExponent) {
    Press({1, Eex, 2, Radix, 3});
    EXPECT_EQ(State().ExponentText, " 23");
    Press({EnterKey});
    EXPECT_EQ(X(), 1E23);
}

// After +, lift is on, so Eex starts a new entry of 1 and pushes 7. After ENTER lift is off, so
// the next Eex replaces X instead.
TEST_F(NumberEntry, EexWithoutEntryStartsFromOne) {
    Press({7, PlusKey, Eex});
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Y(), 7) << "pushed, since the last key was not ENTER";
    Press({5, EnterKey});
    EXPECT_EQ(X(), 100000);

    Press({Eex});  // right after ENTER: no push
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Y(), 100000);
}

// During the exponent, Chs negates the exponent and not the mantissa, so 2 E-3 gives 0.002.
TEST_F(NumberEntry, ExponentSignAndScaling) {
    Press({2, Eex, 3, Chs});
    EXPECT_EQ(State().ExponentText, "-03");
    EXPECT_EQ(Line(), " 2      -03");
    Press({EnterKey});
    EXPECT_EQ(X(), 0.002);

    Press({1, Radix, 5, Eex, 2, 0, PlusKey});
    EXPECT_EQ(X(), 0.002 + 1.5E20);
    // The largest two-digit exponent is used in both directions.
    Press({9, Radix, 9, 9, Eex, 9, 9, EnterKey});
    EXPECT_EQ(X(), 9.99E99);
    Press({1, Eex, 9, 9, Chs, EnterKey});
    EXPECT_EQ(X(), 1E-99);
}

// Chs during entry adds or removes a leading minus and keeps every keyed character, including
// trailing zeros and a bare radix. The entry stays open, so later digits append.
TEST_F(NumberEntry, ChangeSignDuringEntryKeepsEveryKeyedCharacter) {
    Press({1, Radix, Chs, 5});
    EXPECT_EQ(State().EntryText, "-1.5");
    EXPECT_EQ(X(), -1.5);
    EXPECT_EQ(Line(), "-1.5");

    Press({EnterKey, 0, Radix, 0, 0, 0, 0, 1, Chs, 3});
    EXPECT_EQ(State().EntryText, "-0.000013");
    EXPECT_EQ(X(), -0.000013);

    Press({EnterKey, 1, Radix, 5, 0, Chs});
    EXPECT_EQ(Line(), "-1.50");
    EXPECT_EQ(X(), -1.5);
    Press({Chs});
    EXPECT_EQ(State().EntryText, "1.50");
    EXPECT_EQ(X(), 1.5);
    EXPECT_TRUE(State().EntryInProgress);
    EXPECT_FALSE(State().StackLiftEnabled);
    Press({Radix, 2});  // the entry goes on as keyed
    EXPECT_EQ(X(), 1.502);
}

// X is a zero here, but the keyed minus stays in the text, so the digits that follow give a
// negative value.
TEST_F(NumberEntry, ChangeSignOfANegativeZeroEntry) {
    Press({0, Radix, Chs});
    EXPECT_EQ(Line(), "-0.") << "the keyed minus shows although X is a zero";
    Press({2, 5});
    EXPECT_EQ(X(), -0.25);
}

// With no open entry, Chs rewrites the text from X and keeps lift on, so the next digit starts a
// new number and pushes.
TEST_F(NumberEntry, ChangeSignWithoutEntryRewritesTheText) {
    Press({3, EnterKey, Chs});
    EXPECT_EQ(X(), -3);
    EXPECT_EQ(State().EntryText, "-3");
    EXPECT_TRUE(State().StackLiftEnabled);
    EXPECT_FALSE(State().EntryInProgress);
    Press({4});
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(Y(), -3) << "a new number after CHS pushes";
}

// Removing the only digit ends the entry with X at 0 and lift off.
TEST_F(NumberEntry, BackArrowRemovesTheLastCharacter) {
    Press({1, 2, Back});
    EXPECT_EQ(State().EntryText, "1");
    EXPECT_EQ(X(), 1);
    Press({Back});
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(State().EntryInProgress);
    EXPECT_EQ(Line(), " 0.0000");
    Press({7});
    EXPECT_EQ(Y(), 0) << "stack lift was off, so the 7 did not push";
}

// After + there is no open entry, so Back clears X to 0 and lift stays on.
TEST_F(NumberEntry, BackArrowWithoutEntryClearsXAndKeepsStackLift) {
    Press({6, EnterKey, 2, PlusKey, Back});
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(State().StackLiftEnabled);
    Press({5});
    EXPECT_EQ(Y(), 0) << "the next digit pushes the 0";
}

// Removing the 5 from -5 leaves only a minus, which is dropped too. The text is empty but the
// entry stays open, so the 7 neither pushes nor keeps the sign.
TEST_F(NumberEntry, BackArrowLeavingAMinusStartsAfresh) {
    Press({9, EnterKey, 5, Chs, Back});
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(State().EntryText, "");
    EXPECT_TRUE(State().EntryInProgress);
    Press({7});
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Y(), 9);
}

// The exponent is applied and exponent entry closed before Back acts, leaving X at 0 and LAST X at
// 0.
TEST_F(NumberEntry, BackArrowDuringTheExponentAppliesItFirst) {
    Press({4, Eex, 2, Back});
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(State().LastX, 0);
    EXPECT_FALSE(State().ExponentEntry);
}

// Eex 3 after CLx leaves X at 0. A radix after CLx gives the text ".", which the 5 turns into 0.5.
TEST_F(NumberEntry, ClearXThenEexOrRadix) {
    Press({5, G, Back, Eex, 3, EnterKey});  // CLx, EEX 3
    EXPECT_EQ(X(), 0);
    Press({9, G, Back, Radix});
    EXPECT_EQ(State().EntryText, ".");
    EXPECT_EQ(X(), 0);
    Press({5});
    EXPECT_EQ(X(), 0.5);
}

// An angle mode key between digits leaves the entry open, so the 3 appends and X becomes 123.
TEST_F(NumberEntry, AngleModesLeaveTheEntryOpen) {
    Press({1, 2, G, 8, 3});
    EXPECT_EQ(X(), 123);
}

// The system separator goes into the entry text only. The line shows a period until UseRadixComma
// is called, and then shows a comma.
TEST_F(NumberEntry, TheSystemSeparatorIsUsedInTheTextOnly) {
    Calc.SetSystemDecimalSeparator(',');
    Press({1, Radix, 5});
    EXPECT_EQ(State().EntryText, "1,5");
    EXPECT_EQ(X(), 1.5);
    EXPECT_EQ(Line(), " 1.5");
    UseRadixComma();
    Press({2, 3, 4});
    EXPECT_EQ(Line(), " 1,5234");
}

// Each case keys 12, then a format key and a digit, which ends the entry with lift on. SCI 9 and
// ENG 7 both report six digits, and after the last case FIX 0 shows 12 with a radix mark.
TEST_F(NumberEntry, DisplayFormatKeys) {
    const struct {
        int Key;
        int Digit;
        const char* Mode;
        int Digits;
    } cases[] = {{7, 9, "FIX", 9}, {8, 9, "SCI", 6}, {9, 7, "ENG", 6}, {8, 2, "SCI", 2}, {7, 0, "FIX", 0}};
    for (const auto& c : cases) {
        Press({1, 2, F, c.Key, c.Digit});
        EXPECT_EQ(State().DisplayMode, c.Mode);
        EXPECT_EQ(State().DisplayDigits, c.Digits);
        EXPECT_FALSE(State().EntryInProgress);
        EXPECT_TRUE(State().StackLiftEnabled);
    }
    EXPECT_EQ(Line(), " 12.");
}

// The buffer's last item is not a digit, so the format stays at FIX 4.
TEST_F(NumberEntry, AMalformedFormatLineChangesNothing) {
    Mutable().KeyBuffer = "42 7 A";
    Calc.fFix();
    EXPECT_EQ(State().DisplayMode, "FIX");
    EXPECT_EQ(State().DisplayDigits, 4);
}

}  // namespace
}  // namespace oskel::testing
