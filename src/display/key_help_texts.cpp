/*
 * Holds the help for each key as a constant table: its keycode, then the texts for the key's face
 * function, its f function and its g function. The shared wordings are macros joined by adjacent
 * string-literal concatenation at compile time, so each argument must be a string literal, and
 * they are undefined after the table so they reach no other code. Keys 41, 42 and 43 have empty f
 * and g texts, so callers get an entry with empty strings rather than nullptr. The entries are not
 * sorted by keycode, and each keycode appears once, so the lookup scans the whole table.
 */
#include "display/key_help_texts.h"

#include <algorithm>
#include <array>

namespace oskel {

namespace {

// Shared wording of the eight tests, the four digit keys with a display format and the
// five label keys A to E.
#define OSKEL_TEST_TEXT(condition)                                    \
    "Test: in a program the next line is carried out when " condition \
    " and skipped otherwise. "                                        \
    "Keyed from the keyboard, a failed test only moves the program pointer on by one line."
// The label appears twice in the sentence, so "A" yields both "label A" and "LBL A". It fills the
// f text of keys 11 to 15, with A to E in that order.
#define OSKEL_LABEL_TEXT(label)                                   \
    "Runs the program from label " label ": the first LBL " label \
    " from the top of program memory. "                           \
    "In USER mode the key does this without f, and f with the key carries out its face function."
// Supplies the face text of the ten digit keys, whose keycodes are the digits 0 to 9 themselves.
#define OSKEL_DIGIT_TEXT(digit)                                                    \
    "Keys the digit " digit                                                        \
    ". The first digit of a new number lifts the stack (unless ENTER or CLx came " \
    "just before); the number is finished by the next operation."
// The result text gets the period, so the argument carries none. It serves the face texts of
// keycodes 20, 30 and 40; keycode 10 has its own wording, which adds the division-by-zero case.
#define OSKEL_ARITHMETIC_TEXT(result) \
    result ". The stack drops: Y takes Z, Z takes T and T keeps its value. LAST X holds the old X."

// clang-format off
constexpr std::array<KeyHelpText, 39> Texts = {{
    {11,
     "Square root of X. A negative X shows Error 0 and leaves X as it was. LAST X holds the old X. "
     "In USER mode the key starts the program at label A instead.",
     OSKEL_LABEL_TEXT("A"),
     "Square of X (X × X). LAST X holds the old X."},
    {12,
     "e raised to the power X. A result too large for the calculator (X above about 709.78) shows "
     "Error 0. In USER mode the key starts the program at label B instead.",
     OSKEL_LABEL_TEXT("B"),
     "Natural logarithm of X. X must be greater than zero, otherwise Error 0 shows."},
    {13,
     "10 raised to the power X. A result too large to show gives the overflow display 9.99999 99. "
     "In USER mode the key starts the program at label C instead.",
     OSKEL_LABEL_TEXT("C"),
     "Common (base 10) logarithm of X. X must be greater than zero, otherwise Error 0 shows."},
    {14,
     "Y raised to the power X. The stack drops: the result replaces Y, Z moves to Y and T is "
     "duplicated. LAST X holds the old X. An impossible power shows Error 0 and leaves the stack "
     "as it was. In USER mode the key starts the program at label D instead.",
     OSKEL_LABEL_TEXT("D"),
     "Percent: X becomes X percent of Y (Y × X ÷ 100). Y keeps its value, so a following + or − "
     "adds or takes off the percentage."},
    {15,
     "Reciprocal of X (1 ÷ X). X = 0 shows Error 0. In USER mode the key starts the program at "
     "label E instead.",
     OSKEL_LABEL_TEXT("E"),
     "Percent difference: (X − Y) ÷ Y × 100, the change from Y to X in percent. The stack drops. "
     "Y = 0 shows Error 0."},
    {16,
     "Changes the sign of X. While a number is being keyed it changes the sign of that number, and "
     "after EEX the sign of the exponent.",
     "Puts π (3.141592653589793) into X. The stack lifts first, except directly after ENTER, where "
     "π replaces the copy that ENTER made.",
     "Absolute value of X."},
    {7,
     OSKEL_DIGIT_TEXT("7"),
     "Fixed-point display: f FIX and a digit n show X with n decimal places. Only the display "
     "changes; X keeps all its digits.",
     "Degrees: trigonometric functions and polar conversions take and give angles in degrees. "
     "No annunciator shows."},
    {8,
     OSKEL_DIGIT_TEXT("8"),
     "Scientific display: f SCI and a digit n show X as a mantissa with n decimal places and a "
     "two-digit exponent.",
     "Radians: angles are taken and given in radians. The RAD annunciator shows."},
    {9,
     OSKEL_DIGIT_TEXT("9"),
     "Engineering display: f ENG and a digit n show X with n + 1 significant digits and an "
     "exponent that is a multiple of three.",
     "Grads: angles are taken and given in grads (400 to the circle). The G annunciator shows."},
    {10,
     "Divides Y by X. The stack drops: Y takes Z, Z takes T and T keeps its value. LAST X holds the "
     "old X. Dividing by zero shows Error 0 and leaves the stack as it was.",
     OSKEL_TEST_TEXT("X is less than or equal to Y"),
     OSKEL_TEST_TEXT("X is less than zero")},
    {21,
     "Single step. In run mode the key shows the next program line's keycodes for half a second "
     "and then carries it out, so a program can be followed line by line. In program mode it "
     "moves to the next line (from the last to the first) without carrying it out. SST is never "
     "stored as a program line.",
     "Label: f LBL followed by a digit 0 to 9 or one of the keys A to E marks a place in the "
     "program that GTO and GSB go to. Carried out, a label line does nothing.",
     "Back step: moves the program pointer back one line (from the first line to the last) "
     "without carrying anything out. Never stored as a program line."},
    {22,
     "Go to: GTO followed by a label (0 to 9 or A to E) moves the program pointer to that label "
     "without running; GTO I goes to the label whose number is in the index register. In a program "
     "the run goes on after the label. A missing label shows Error 4.",
     "Hyperbolic: f HYP followed by SIN, COS or TAN gives the hyperbolic sine, cosine or tangent "
     "of X.",
     "Inverse hyperbolic: g HYP⁻¹ followed by SIN, COS or TAN gives the inverse hyperbolic sine, "
     "cosine or tangent of X. Values outside the function's range show Error 0."},
    {23,
     "Sine of X, with X taken in the current angle unit (DEG, RAD or GRD). LAST X holds the old X.",
     "Exchanges X with the storage register whose number is in the index register I (0 to 9 for "
     "R0 to R9, 10 to 19 for R.0 to R.9, 20 for I itself). Any other number shows Error 3.",
     "Arcsine of X, given in the current angle unit. X must lie between −1 and 1, otherwise "
     "Error 0 shows."},
    {24,
     "Cosine of X, with X taken in the current angle unit. LAST X holds the old X.",
     "Indirect register (i): after STO or RCL the key names the storage register whose number is "
     "in I. Pressed as f (i) it recalls that register into X, replacing X without lifting the "
     "stack. A number outside the registers shows Error 3.",
     "Arccosine of X, given in the current angle unit. X must lie between −1 and 1, otherwise "
     "Error 0 shows."},
    {25,
     "Tangent of X, with X taken in the current angle unit. An angle where the tangent has no "
     "value shows Error 0.",
     "Index register I: after STO, RCL, GTO or GSB the key names I. Pressed as f I it recalls I "
     "into X; the stack lifts.",
     "Arctangent of X, given in the current angle unit."},
    {26,
     "Enter exponent: the digits keyed next are the power of ten of the number in X (CHS makes "
     "the exponent negative). 1.5 EEX 3 keys 1500.",
     "To rectangular: takes a radius in X and an angle in Y and gives x in X and y in Y. LAST X "
     "holds the old X.",
     "To polar: takes x in X and y in Y and gives the radius in X and the angle (current angle "
     "unit) in Y. LAST X holds the old X."},
    {4,
     OSKEL_DIGIT_TEXT("4"),
     "Exchanges X with the index register I.",
     "Set flag: g SF and a digit n set user flag n (0 to 9)."},
    {5,
     OSKEL_DIGIT_TEXT("5"),
     "Decrement and skip: I is read as a loop counter nnnnn.xxxyy (counter nnnnn, limit xxx, step "
     "yy; a step of 00 counts as 1). The step is taken off the counter, and the next program line "
     "is skipped once the counter is at or below the limit.",
     "Clear flag: g CF and a digit n clear user flag n (0 to 9)."},
    {6,
     OSKEL_DIGIT_TEXT("6"),
     "Increment and skip: the loop counter nnnnn.xxxyy in I goes up by its step, and the next "
     "program line is skipped once the counter is above the limit xxx.",
     "Flag test: g F? and a digit n carry out the next program line when flag n is set and skip "
     "it when the flag is clear."},
    {20,
     OSKEL_ARITHMETIC_TEXT("Multiplies Y by X"),
     OSKEL_TEST_TEXT("X is greater than Y"),
     OSKEL_TEST_TEXT("X is greater than zero")},
    {31,
     "Run/stop: starts the program at the current line, or stops a running program. As a program "
     "line it stops the run; the next R/S goes on after it.",
     "Pause: shows X for about one second and goes on with the program.",
     "Program/run: switches between run mode and program mode, where keys are stored as program "
     "lines (the PRGM annunciator shows). Leaving program mode saves the state."},
    {32,
     "Go to subroutine: GSB followed by a label (0 to 9 or A to E) runs the program from that "
     "label; in a program the next RTN returns to the line after the GSB. GSB I uses the label "
     "whose number is in I. A missing label shows Error 4.",
     "Clears the statistics registers R0 to R5 and the stack.",
     "Return: in a subroutine, goes back to the line after its GSB; otherwise ends the run and "
     "puts the program pointer at the top."},
    {33,
     "Roll down: X takes Y, Y takes Z, Z takes T and T takes the old X.",
     "Clears program memory (in program mode). In run mode it only puts the program pointer back "
     "to the top. Never stored as a program line.",
     "Roll up: X takes T, Y takes the old X, Z takes Y and T takes Z."},
    {34,
     "Exchanges X and Y. LAST X does not change.",
     "Clears the storage registers R0 to R.9 and I. The stack and LAST X stay.",
     "Rounds X to the number of decimal places the display shows."},
    {35,
     "Backspace: while a number is being keyed, removes its last character; otherwise it clears X. "
     "In program mode it deletes the current program line.",
     "Shows all ten digits of X's mantissa for a second, without the radix mark or exponent. "
     "Never stored as a program line.",
     "Clears X to zero. The next number keyed replaces it without lifting the stack. LAST X "
     "does not change."},
    {36,
     "Copies X into Y, pushing the stack up: T is lost, Z takes Y, Y takes X. The next number "
     "keyed replaces X, so 2 ENTER 3 + gives 5.",
     "Random number: puts the next pseudo-random number between 0 and 1 into X; the stack lifts "
     "first, except directly after ENTER. STO RAN# (STO then this key) seeds the generator.",
     "LAST X: recalls the X that the last function used, lifting the stack first."},
    {1,
     OSKEL_DIGIT_TEXT("1"),
     "Permutations: the number of ways to arrange X items out of Y. Y, Z and T stay.",
     "Combinations: the number of ways to choose X items out of Y. Y, Z and T stay."},
    {2,
     OSKEL_DIGIT_TEXT("2"),
     "To hours, minutes and seconds: converts decimal hours in X to H.MMSS (2.5 becomes 2.3000). "
     "LAST X holds the old X.",
     "To decimal hours: converts H.MMSS in X to decimal hours. LAST X holds the old X."},
    {3,
     OSKEL_DIGIT_TEXT("3"),
     "Converts X from degrees to radians.",
     "Converts X from radians to degrees."},
    {30,
     OSKEL_ARITHMETIC_TEXT("Subtracts X from Y"),
     OSKEL_TEST_TEXT("X is not equal to Y"),
     OSKEL_TEST_TEXT("X is not zero")},
    {41,
     "Switches the calculator off: the state (stack, registers, program, settings) is saved and "
     "the program ends. Started with the /s switch, ON hides the calculator to the notification "
     "area instead.",
     "",
     ""},
    {42,
     "The gold shift key: the next key carries out the function written above it. The f "
     "annunciator shows while it is on; pressing f again turns it off, and g replaces it.",
     "",
     ""},
    {43,
     "The blue shift key: the next key carries out the function written on its lower face. The g "
     "annunciator shows while it is on; pressing g again turns it off, and f replaces it.",
     "",
     ""},
    {44,
     "Store: STO and a digit n copy X into register Rn, STO . n into R.n, STO I into the index "
     "register and STO (i) into the register numbered by I. STO + , −, × or ÷ before the register "
     "combines X into it (register + X and so on). X and the stack stay.",
     "Fractional part of X (the sign stays). LAST X holds the old X.",
     "Integer part of X, cut toward zero. LAST X holds the old X."},
    {45,
     "Recall: RCL and a digit n copy register Rn into X, RCL . n register R.n, RCL I the index "
     "register; the stack lifts. RCL (i) replaces X by the register numbered by I without lifting. "
     "RCL Σ+ recalls Σx into X and Σy into Y.",
     "USER mode on or off: in USER mode the five keys of the top row start the programs at labels "
     "A to E, and with f they carry out their face functions. The USER annunciator shows. Never "
     "stored as a program line.",
     "Memory: shows for a second how many program lines are free. Never stored as a program line."},
    {0,
     OSKEL_DIGIT_TEXT("0"),
     "Factorial of X; for a number that is not a whole number, the gamma function of X + 1.",
     "Mean: x̄ of the data in X and ȳ in Y; the stack lifts. With no data points Error 2 shows."},
    {48,
     "Radix mark: starts the fractional part of the number being keyed. The display shows it as "
     "the radix mark chosen in the menu, a point or a comma.",
     "Estimate and correlation: from the linear regression of the data, ŷ for the x in X goes "
     "into X and the correlation coefficient r into Y; the stack lifts. Too few data points show "
     "Error 2.",
     "Standard deviation: sx in X and sy in Y (sample deviations); the stack lifts. Fewer than two "
     "data points show Error 2."},
    {49,
     "Adds a data point for statistics: x from X and y from Y into the sums in R0 to R5 (n, Σx, "
     "Σx², Σy, Σy², Σxy). X then shows n, the number of points; LAST X holds the old X.",
     "Linear regression: the line through the data points, its intercept in X and slope in Y. Too "
     "few data points show Error 2.",
     "Removes a data point (the x in X and the y in Y) from the sums, to correct a wrong Σ+; X then "
     "shows n."},
    {40,
     OSKEL_ARITHMETIC_TEXT("Adds Y and X"),
     OSKEL_TEST_TEXT("X is equal to Y"),
     OSKEL_TEST_TEXT("X is zero")},
}};
// clang-format on

#undef OSKEL_TEST_TEXT
#undef OSKEL_LABEL_TEXT
#undef OSKEL_DIGIT_TEXT
#undef OSKEL_ARITHMETIC_TEXT

}  // namespace

// Compares each of the 39 entries' keycodes in turn and stops at the first match. A keycode with
// no entry, such as 46, gives nullptr.
const KeyHelpText* FindKeyHelpText(int keycode) {
    // The core builds with libc++ 13 too, which lacks the ranges algorithms.
    const auto text = std::find_if(Texts.begin(), Texts.end(),
                                   [keycode](const KeyHelpText& t) { return t.Keycode == keycode; });
    // The pointer leads into the static table, so it stays valid for the whole program.
    return text == Texts.end() ? nullptr : &*text;
}

}  // namespace oskel
