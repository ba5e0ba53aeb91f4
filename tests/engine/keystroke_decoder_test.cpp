/*
 * Checks DecodeKeycodes, which turns a line of space-separated keycodes into one operation number
 * (or InvalidSequence or IncompleteSequence) and says whether that operation can be stored in a
 * program. Table tests feed text and expected number through a single parameterized test. Separate
 * tests cover the radix separator argument and the Programmable flag. Calculator::CheckValid is
 * then checked through the shared fixture: it must return the decoder's number and write
 * Programmable into the machine state on every call. It must also use the separator last set with
 * SetSystemDecimalSeparator.
 */
#include "engine/keystroke_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "support/calculator_fixture.h"

namespace oskel {
namespace {

// One table row: the raw line given to the decoder and the operation number it must produce, which
// may be Invalid or Incomplete.
struct DecoderCase {
    const char* Text;
    int Number;
};

// Holds no state of its own; each instantiation below only supplies the rows that
// DecodesToItsOperationNumber runs over.
class DecoderTable : public ::testing::TestWithParam<DecoderCase> {};

TEST_P(DecoderTable, DecodesToItsOperationNumber) {
    const DecoderCase& c = GetParam();
    // Every row decodes with '.' as the decimal separator, so "." stands for the radix key here.
    // The text is printed in quotes so that leading or trailing blanks in a failing row stay
    // visible.
    EXPECT_EQ(DecodeKeycodes(c.Text, '.').Number, c.Number) << '"' << c.Text << '"';
}

// Short aliases that keep the table rows on one line; they equal the library constants, so rows
// compare directly against Number.
constexpr int Invalid = InvalidSequence;
constexpr int Incomplete = IncompleteSequence;

// Two keycodes after a prefix concatenate, so "42 36" gives 4236, and a one-digit key appends a
// digit, so "42 0" gives 420. Some prefixes, such as "22" or "42 21", are Incomplete until a
// further key arrives. A key added after a complete operation makes the whole line Invalid, as in
// "42 21 16". "42 24" gives the same 4524 as "45 24" in the next table.
INSTANTIATE_TEST_SUITE_P(SingleKeysAndShifts, DecoderTable,
                         ::testing::ValuesIn(std::initializer_list<DecoderCase>{
                             {"0", 0},
                             {"9", 9},
                             {"10", 10},
                             {"16", 16},
                             {"26", 26},
                             {"41", 41},
                             {"48", 48},
                             {"49", 49},
                             {"22", Incomplete},
                             {"32", Incomplete},
                             {"44", Incomplete},
                             {"45", Incomplete},
                             {"42 36", 4236},
                             {"42 49", 4249},
                             {"42 32", 4232},
                             {"42 0", 420},
                             {"42 6", 426},
                             {"42 24", 4524},
                             {"42 25", 4525},
                             {"42 21", Incomplete},
                             {"42 7", Incomplete},
                             {"43 21", 4321},
                             {"43 24", 4324},
                             {"43 31", 4331},
                             {"43 3", 433},
                             {"43 7", 437},
                             {"43 9", 439},
                             {"43 4", Incomplete},
                             {"43 22", Incomplete},
                             // Keys that have no shifted meaning, or are no keys at all.
                             {"42 21 16", Invalid},
                             {"42 7 48", Invalid},
                             {"42 42", Invalid},
                             {"43 47", Invalid},
                             {"43 6 48", Invalid},
                             {"42 8", Incomplete},
                             {"42 22", Incomplete},
                             {"50", Invalid},
                             {"99", Invalid},
                             {"42 41 5", Invalid}}));

// The operand key is not always part of the number. "42 7 4" and "42 21 11" give 427 and 4221,
// dropping the operand. In contrast, "44 30 24" keeps both keys as 443024. "43 4 0" gives 43400,
// that is 434 × 100 whatever the digit. Here 48 inside an operand is accepted only where a digit
// follows: "44 48 5" gives 44, but "44 48" is still Incomplete. A prefix that accepts an operand
// can still reject one: "45 10 5" is Invalid while "44 10 5" gives 4410.
INSTANTIATE_TEST_SUITE_P(Operands, DecoderTable,
                         ::testing::ValuesIn(std::initializer_list<DecoderCase>{{"42 7 4", 427},
                                                                                {"42 8 0", 428},
                                                                                {"42 9 9", 429},
                                                                                {"42 21 11", 4221},
                                                                                {"42 21 15", 4221},
                                                                                {"42 21 0", 4221},
                                                                                {"42 21 25", Invalid},
                                                                                {"22 11", 22},
                                                                                {"22 9", 22},
                                                                                {"22 25", 2225},
                                                                                {"22 48", Invalid},
                                                                                {"22 16", Invalid},
                                                                                {"32 11", 32},
                                                                                {"32 0", 32},
                                                                                {"32 25", 3225},
                                                                                {"42 22 23", 422223},
                                                                                {"42 22 25", 422225},
                                                                                {"43 22 24", 432224},
                                                                                {"43 22 26", Invalid},
                                                                                {"43 4 0", 43400},
                                                                                {"43 5 9", 43500},
                                                                                {"43 6 3", 43600},
                                                                                {"44 5", 44},
                                                                                {"44 48 5", 44},
                                                                                {"44 48", Incomplete},
                                                                                {"44 24", 4424},
                                                                                {"44 25", 4425},
                                                                                {"44 36", 4436},
                                                                                {"44 42 36", 4436},
                                                                                {"44 49", Invalid},
                                                                                {"44 10 5", 4410},
                                                                                {"44 20 48 5", 4420},
                                                                                {"44 30 24", 443024},
                                                                                {"44 40 25", 444025},
                                                                                {"44 10 48", Incomplete},
                                                                                {"44 10", Incomplete},
                                                                                {"44 10 42", Invalid},
                                                                                {"44 10 48 25", Invalid},
                                                                                {"45 7", 45},
                                                                                {"45 48 3", 45},
                                                                                {"45 48", Incomplete},
                                                                                {"45 24", 4524},
                                                                                {"45 25", 4525},
                                                                                {"45 49", 4549},
                                                                                {"45 10 5", Invalid}}));

// The exponent sequence stands for its last key; ON ends any sequence.
INSTANTIATE_TEST_SUITE_P(ExponentAndOn, DecoderTable,
                         ::testing::ValuesIn(std::initializer_list<DecoderCase>{
                             {"26 5", 5},
                             {"26 5 3", 3},
                             {"26 5 16", 16},
                             {"26 5 36", 36},
                             {"26 5 26", 26},
                             {"26 5 48", 48},
                             {"4226 5 23", Invalid},
                             {"26 5 41", 41},
                             {"42 21 41", 41},
                             {"44 10 48 41", 41},
                             {"43 41", 41},
                             // Lines only a program file can hold: never a crash, never a made-up number.
                             {"26 x", Invalid},
                             {"26 5 AB", Invalid},
                             {"26 -5", Invalid},
                             {"26 5x", Invalid}}));

// Texts that match no rule, and the blanks and control characters the decoder ignores.
INSTANTIATE_TEST_SUITE_P(Layout, DecoderTable,
                         ::testing::ValuesIn(std::initializer_list<DecoderCase>{{"", Invalid},
                                                                                {"   ", Invalid},
                                                                                {" 44", Incomplete},
                                                                                {" 44 5", 44},
                                                                                {"\t42 7 4\r\n", 427},
                                                                                {"44  5", Invalid},
                                                                                {"07", Invalid},
                                                                                {"044", Invalid},
                                                                                {"440", Invalid},
                                                                                {"44 5 ", 44},
                                                                                {"44 x", Invalid},
                                                                                {"42 7 x", Invalid},
                                                                                {"44 48x5", Invalid},
                                                                                {"45 4815", Invalid},
                                                                                {"44 10 4815", Invalid},
                                                                                {"4 2", Invalid},
                                                                                {"44 10 48 5 5", Invalid},
                                                                                {"\xff", Invalid},
                                                                                {".", 48},
                                                                                {",", Invalid}}));

// The separator argument decides which character stands for keycode 48. "48" itself is accepted
// with either separator, while the other punctuation mark becomes Invalid.
TEST(Decoder, RadixKeyIsTheSystemDecimalSeparator) {
    EXPECT_EQ(DecodeKeycodes(",", ',').Number, 48);
    EXPECT_EQ(DecodeKeycodes(".", ',').Number, Invalid);
    EXPECT_EQ(DecodeKeycodes("48", ',').Number, 48);
}

// Programmable is judged on the decoded operation, so "42 21 41" is not programmable because it
// decodes to ON like "41" alone.
TEST(Decoder, OnlyTheNineImmediateOperationsAreNotProgrammable) {
    for (const char* text :
         {"21", "35", "41", "42 33", "42 35", "42 45", "43 21", "43 31", "43 45", "42 21 41"})
        EXPECT_FALSE(DecodeKeycodes(text, '.').Programmable) << text;
    // Programmable stays true for texts that are Incomplete ("42 21") or Invalid ("", "26 5 21x").
    // A non-programmable answer therefore only comes from a recognized immediate operation.
    for (const char* text : {"42 21", "", "42 21 11", "36", "43 35", "44 5", "26 5 21x"})
        EXPECT_TRUE(DecodeKeycodes(text, '.').Programmable) << text;
}

using CheckValidTest = testing::CalculatorFixture;

// The flag is overwritten on each call rather than kept from an earlier one. After "43 31" sets it
// false, the Incomplete "42 21" sets it true again, and even the Invalid "nonsense" leaves it
// true.
TEST_F(CheckValidTest, SetsProgrammableOnEveryCall) {
    EXPECT_EQ(Calc.CheckValid("43 31"), 4331);
    EXPECT_FALSE(State().Programmable);
    EXPECT_EQ(Calc.CheckValid("42 21"), Incomplete);
    EXPECT_TRUE(State().Programmable);
    EXPECT_EQ(Calc.CheckValid("21"), 21);
    EXPECT_FALSE(State().Programmable);
    EXPECT_EQ(Calc.CheckValid("nonsense"), Invalid);
    EXPECT_TRUE(State().Programmable);
}

TEST_F(CheckValidTest, UsesTheCalculatorsDecimalSeparator) {
    // CheckValid must use the separator stored in the calculator, not a fixed '.'. After this call
    // "," decodes to 48 and "." becomes Invalid, the reverse of the Layout table.
    Calc.SetSystemDecimalSeparator(',');
    EXPECT_EQ(Calc.CheckValid(","), 48);
    EXPECT_EQ(Calc.CheckValid("."), Invalid);
}

}  // namespace
}  // namespace oskel
