/*
 * Checks the seven-segment glyph table, a blank DisplayModel, and what Calc.Screen() holds after
 * key presses or after state changed through Mutable() and redrawn with Display(): separators, the
 * exponent field, non-finite values, program-mode lines, annunciators and clipboard text. Tests
 * that loop over cases call Reinit1Click before each case, so every case starts from the same
 * calculator.
 */
#include <cmath>
#include <limits>

#include "display/segment_table.h"
#include "display_fixture.h"

namespace oskel::testing {
namespace {

class DisplayTest : public DisplayFixture {};

// Each character must light exactly its listed segments; characters with no glyph, such as
// punctuation, 'I' and a byte above 127, light none.
TEST(SegmentTable, EveryGlyphLightsItsSegments) {
    const struct {
        char Character;
        std::uint8_t Segments;
    } glyphs[] = {
        {' ', 0},
        {'-', SegG},
        {'0', SegA | SegB | SegC | SegD | SegE | SegF},
        {'1', SegB | SegC},
        {'2', SegA | SegB | SegD | SegE | SegG},
        {'3', SegA | SegB | SegC | SegD | SegG},
        {'4', SegB | SegC | SegF | SegG},
        {'5', SegA | SegC | SegD | SegF | SegG},
        {'6', SegA | SegC | SegD | SegE | SegF | SegG},
        {'7', SegA | SegB | SegC},
        {'8', SegA | SegB | SegC | SegD | SegE | SegF | SegG},
        {'9', SegA | SegB | SegC | SegD | SegF | SegG},
        {'E', SegA | SegD | SegE | SegF | SegG},
        {'F', SegA | SegE | SegF | SegG},
        {'L', SegD | SegE | SegF},
        {'P', SegA | SegB | SegE | SegF | SegG},
        {'R', SegA | SegF},
        {'a', SegA | SegB | SegC | SegD | SegE | SegG},
        {'d', SegB | SegC | SegD | SegE | SegG},
        {'g', SegA | SegB | SegC | SegD | SegF | SegG},
        {'i', SegB},
        {'n', SegA | SegB | SegF},
        {'o', SegC | SegD | SegE | SegG},
        {'r', SegE | SegG},
        {'t', SegD | SegE | SegF | SegG},
        {'u', SegB | SegF | SegG},
        {'y', SegB | SegC | SegD | SegF | SegG},
        {'e', 0},  // letters are matched by case
        {'.', 0},
        {',', 0},
        {'I', 0},
        {'\xff', 0},
    };
    for (const auto& glyph : glyphs)
        EXPECT_EQ(SegmentsOf(glyph.Character), glyph.Segments) << glyph.Character;
}

// A new model has a space in every character slot, default digit states and no annunciator lit.
TEST(DisplayModel, ANewDisplayIsBlank) {
    const DisplayModel lcd;
    for (const char c : lcd.Characters) EXPECT_EQ(c, ' ');
    for (const DigitState& digit : lcd.Digits) EXPECT_EQ(digit, DigitState{});
    EXPECT_EQ(lcd.Lit, Annunciators{});
}

// What a screen reader says: the characters without the layout's blanks, and the lit
// annunciators as words.
TEST_F(DisplayTest, TheDisplayReadsAsAPersonReadsIt) {
    const struct {
        std::initializer_list<int> Keys;
        const char* Spoken;
        const char* Lit;
    } cases[] = {
        {{}, "0.0000", ""},
        {{2, EnterKey, 3, PlusKey}, "5.0000", ""},
        {{1, Radix, 2, 3, 4, 5, Eex, Chs, 6}, "1.2345 -06", ""},
        {{F}, "0.0000", "f"},
        {{G, 9}, "0.0000", "GRAD"},
        {{G, 8, F, 45, G}, "0.0000", "g USER RAD"},
        {{G, 31, G, 31}, "000-", "PRGM"},
    };
    for (const auto& c : cases) {
        Calc.Reinit1Click();
        Press(c.Keys);
        EXPECT_EQ(SpokenScreenText(Calc.Screen()), c.Spoken) << Line();
        EXPECT_EQ(LitAnnunciatorText(Calc.Screen().Lit), c.Lit) << Line();
    }
    // dShow writes text straight to the screen; the spoken form drops the blanks before and after
    // it.
    Calc.dShow("  Error 0  ");
    EXPECT_EQ(SpokenScreenText(Calc.Screen()), "Error 0");
}

// A '.' or ',' takes no position of its own and marks the digit before it. In " 1.234,5678" the
// '.' lights the point of digit 1 and the ',' the tail of digit 4; with the separators removed
// only nine positions are filled, so position 9 stays blank.
TEST_F(DisplayTest, SeparatorsLightThePointOfTheDigitBefore) {
    Calc.dShow(" 1.234,5678");
    EXPECT_EQ(Line(), " 1.234,5678");
    const DigitState& one = Calc.Screen().Digits[1];
    EXPECT_TRUE(one.Point);
    EXPECT_FALSE(one.Tail);
    EXPECT_TRUE(Calc.Screen().Digits[4].Tail);
    EXPECT_EQ(Calc.Screen().Characters[9], ' ');

    Calc.dShow("  Error 0  ");
    EXPECT_EQ(Line(), "  Error 0");
    // Position 3 holds the first 'r' of "Error", since two blanks come before the 'E'.
    EXPECT_EQ(Calc.Screen().Digits[3].Segments, SegmentsOf('r'));

    Calc.dShow(" 1.234.567.890,1230");  // cut at eleven positions, the radix mark on the last
    EXPECT_EQ(Line(), " 1.234.567.890,");

    Calc.dShow(".,5.,");  // nothing before the first; two in a row: the later decides
    EXPECT_EQ(Line(), "5,");
    Calc.dShow(" 9.99999 99");
    EXPECT_EQ(Line(), " 9.99999 99");
}

TEST_F(DisplayTest, ARefreshShowsXInTheDisplayFormat) {
    UseRadixComma();
    Press({2, EnterKey, 3, PlusKey});
    EXPECT_EQ(Line(), " 5,0000");
    // Later keys change the format, and each following line keeps the comma marks set above.
    Press({F, 8, 2});
    EXPECT_EQ(Line(), " 5,00     00");
    Press({F, 9, 3, 1, 2, 3, 4, 5, EnterKey});
    EXPECT_EQ(Line(), " 12,35    03");
    // Changing the marks in the state and calling Display redraws the same value with the new
    // marks.
    Mutable().RadixMark = '.';
    Mutable().GroupMark = ',';
    Calc.Display();
    EXPECT_EQ(Line(), " 12.35    03");
    // For a positive value, the clipboard text lacks the blank sign position that begins the line.
    EXPECT_EQ(Calc.ClipboardText(), "12.35    03");
}

// The system separator is set to ',' but the display keeps the state's marks, '.' for the radix
// and ',' for groups; the message after fPrefix shows no system separator either.
TEST_F(DisplayTest, TheSystemSeparatorNeverReachesTheDisplay) {
    Calc.SetSystemDecimalSeparator(',');
    Mutable().Registers[0] = -1234.5;
    Calc.Display();
    EXPECT_EQ(Line(), "-1,234.5000");
    EXPECT_EQ(Calc.ClipboardText(), "-1,234.5000");
    Mutable().Registers[0] = 3.25;
    Calc.fPrefix();
    EXPECT_EQ(Host.Messages.back(), " 3250000000");
}

TEST_F(DisplayTest, ExponentEntryKeepsTheMantissaInSixPositions) {
    UseRadixComma();
    Press({1, Radix, 2, 3, 4, 5, Eex, 0, 5});
    EXPECT_EQ(Line(), " 1,2345   05");
    const DisplayModel& lcd = Calc.Screen();
    // Digits 6 to 8 stay blank between the mantissa and the exponent, which takes positions 9 and
    // 10.
    for (std::size_t i = 6; i < 9; ++i) EXPECT_EQ(lcd.Digits[i], DigitState{}) << i;
    EXPECT_EQ(lcd.Characters[9], '0');
    EXPECT_EQ(lcd.Characters[10], '5');

    Press({EnterKey, F, 7, 9, Eex});  // a long mantissa loses its last digits to the field
    EXPECT_EQ(Line(), " 1,0000   00");
}

// Positive infinity is checked by segments only; negative infinity reads "-INF", and its minus
// lights only segment G at position 0.
TEST_F(DisplayTest, NonFiniteValuesShowTheirText) {
    Mutable().Registers[0] = std::numeric_limits<double>::infinity();
    Calc.Display();
    EXPECT_EQ(Calc.Screen().Digits[0].Segments, 0);
    EXPECT_EQ(Calc.Screen().Digits[1].Segments, 0);
    EXPECT_EQ(Calc.Screen().Digits[2].Segments, SegmentsOf('F'));
    Mutable().Registers[0] = -std::numeric_limits<double>::infinity();
    Calc.Display();
    EXPECT_EQ(Line(), "-INF");
    EXPECT_EQ(Calc.Screen().Digits[0].Segments, SegG);
}

// The largest magnitude is rounded to four places with exponent 308, and the clipboard matches the
// line sign included.
TEST_F(DisplayTest, TheLargestNumbersShowTheirExponent) {
    Mutable().Registers[0] = -std::numeric_limits<double>::max();
    Calc.Display();
    EXPECT_EQ(Line(), "-1.7977  308");
    EXPECT_EQ(Calc.ClipboardText(), "-1.7977  308");
}

// A digit count above nine shows as nine, and one below zero as zero: 2.5 becomes " 2.500000000"
// and then " 3.".
TEST_F(DisplayTest, DisplayDigitsOutsideZeroToNineShowAsTheNearestFormat) {
    Mutable().Registers[0] = 2.5;
    Mutable().DisplayDigits = 25;
    Calc.Display();
    EXPECT_EQ(Line(), " 2.500000000");
    Mutable().DisplayDigits = -4;
    Calc.Display();
    EXPECT_EQ(Line(), " 3.");
    Mutable().DisplayMode = "XYZ";  // an unknown mode keeps the format shown last
    Mutable().DisplayDigits = 1;
    Calc.Display();
    EXPECT_EQ(Line(), " 2.5");
}

TEST_F(DisplayTest, ProgramModeShowsTheStepAndItsKeycodes) {
    Press({G, 31});
    EXPECT_EQ(Line(), " 000-");
    EXPECT_TRUE(Calc.Screen().Lit.Prgm);

    // Each step shows its three-digit number and a dash, then its keycodes: "42 21 11" appears as
    // "42.21.11" and "44 48 3" as " 44 .3". Pointer 0 and a pointer past the last of the five
    // steps show only the number.
    Mutable().Program = {"42 21 11", "32 11", "22 11", "44 48 3", "26 5 44"};
    const struct {
        int Pointer;
        const char* Line;
    } steps[] = {{1, " 001-42.21.11"}, {2, " 002- 32 11"}, {3, " 003- 22 11"}, {4, " 004- 44 .3"},
                 {5, " 005-26 5 4"},   {0, " 000-"},       {9, " 009-"}};
    for (const auto& step : steps) {
        Mutable().ProgramPointer = step.Pointer;
        Calc.Display();
        EXPECT_EQ(Line(), step.Line) << step.Pointer;
    }
    // The line is cut at eleven positions, so after the four-digit number the keycode "40" keeps
    // only "4".
    Mutable().Program.resize(1200, "40");
    Mutable().ProgramPointer = 1200;
    Calc.Display();
    EXPECT_EQ(Line(), " 1200-    4") << "a four-digit step number is written in full";
}

TEST_F(DisplayTest, AnnunciatorsFollowTheModes) {
    const struct {
        bool Degs, Rads, Grads, User;
        Annunciators Lit;
    } cases[] = {
        {true, false, false, false, {}},
        {false, true, false, false, {.Rad = true}},
        {false, false, true, true, {.User = true, .Grad = true, .Rad = true}},
    };
    // Degrees lights nothing, radians lights Rad, and grads lights Grad and Rad together; user
    // mode adds User.
    for (const auto& c : cases) {
        Mutable().Degs = c.Degs;
        Mutable().Rads = c.Rads;
        Mutable().Grads = c.Grads;
        Mutable().UserMode = c.User;
        Calc.Display();
        EXPECT_EQ(Calc.Screen().Lit, c.Lit);
    }
    // With every angle and user flag now off, pressing F lights only F.
    Mutable().Grads = false;
    Mutable().UserMode = false;
    Press({F});
    Calc.Display();
    EXPECT_EQ(Calc.Screen().Lit, Annunciators{.F = true});
}

// The clipboard takes the comma marks as shown: "-1.234,5000" for -1234.5, and 0.00009 switches to
// an exponent, "9,0000  -05".
TEST_F(DisplayTest, ClipboardTakesTheFormattedNumber) {
    UseRadixComma();
    Mutable().Registers[0] = -1234.5;
    Calc.Display();
    Calc.Copytoclipboard1Click();
    EXPECT_EQ(Host.Clipboard, "-1.234,5000");
    Mutable().Registers[0] = 0.00009;
    Calc.Display();
    EXPECT_EQ(Calc.ClipboardText(), "9,0000  -05");
}

}  // namespace
}  // namespace oskel::testing
