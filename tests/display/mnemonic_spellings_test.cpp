// The spellings a listing may use for a step: the program window's mnemonics in any case
// and spacing, and the common spellings of the table beside them.
#include "display/mnemonic_spellings.h"

#include <gtest/gtest.h>

#include <set>

#include "display/mnemonic_table.h"

namespace oskel {
namespace {

// Each row's text must map back to its own keycodes, and no two rows may reduce to the same key,
// or a spelling would be ambiguous.
TEST(MnemonicSpellings, EveryMnemonicOfTheWindowNamesItsOwnStep) {
    std::set<std::string> keys;
    for (const auto& row : MnemonicRows()) {
        EXPECT_EQ(KeycodesOfMnemonic(row.Text), row.Keycodes) << row.Text;
        EXPECT_TRUE(keys.insert(MnemonicKey(row.Text)).second) << "two steps share " << row.Text;
    }
}

TEST(MnemonicSpellings, CaseAndSpacingDoNotMatter) {
    // MnemonicKey drops blanks and tabs and upper-cases the rest.
    EXPECT_EQ(MnemonicKey(" f  LBL\ta "), "FLBLA");
    EXPECT_EQ(KeycodesOfMnemonic("g hyp-1 sin"), "43 22 23");
    // Even with no spacing, the text splits into STO, + and register .3.
    EXPECT_EQ(KeycodesOfMnemonic("STO+.3"), "44 40 48 3");
    EXPECT_EQ(KeycodesOfMnemonic("gsb i"), "32 25");
}

// One input spelling paired with the keycode string it must yield.
struct Spelling {
    const char* Text;
    const char* Keycodes;
};

class CommonSpelling : public ::testing::TestWithParam<Spelling> {};

TEST_P(CommonSpelling, NamesItsStep) {
    EXPECT_EQ(KeycodesOfMnemonic(GetParam().Text), GetParam().Keycodes) << GetParam().Text;
}

// Symbol spellings such as √x, x² and →H.MS sit beside ASCII ones, and both x! and n! name the
// same step.
INSTANTIATE_TEST_SUITE_P(
    Table, CommonSpelling,
    ::testing::Values(Spelling{"LBL A", "42 21 11"}, Spelling{"RTN", "43 32"}, Spelling{"PSE", "42 31"},
                      Spelling{"√x", "11"}, Spelling{"x²", "43 11"}, Spelling{"x^2", "43 11"},
                      Spelling{"LN", "43 12"}, Spelling{"eˣ", "12"}, Spelling{"10ˣ", "13"},
                      Spelling{"yˣ", "14"}, Spelling{"÷", "10"}, Spelling{"×", "20"}, Spelling{"−", "30"},
                      Spelling{"R↓", "33"}, Spelling{"R↑", "43 33"}, Spelling{"x⇄y", "34"},
                      Spelling{"ENTER↑", "36"}, Spelling{"Σ+", "49"}, Spelling{"Σ-", "43 49"},
                      Spelling{"π", "42 16"}, Spelling{"x≤y", "42 10"}, Spelling{"x≠0", "43 30"},
                      Spelling{"→H.MS", "42 2"}, Spelling{"→R", "42 26"}, Spelling{"→P", "43 26"},
                      Spelling{"SIN⁻¹", "43 23"}, Spelling{"HYP⁻¹ COS", "43 22 24"},
                      Spelling{"SINH", "42 22 23"}, Spelling{"LASTx", "43 36"}, Spelling{"Δ%", "43 15"},
                      Spelling{"x̄", "43 0"}, Spelling{"ŷ,r", "42 48"}, Spelling{"CLEAR Σ", "42 32"},
                      Spelling{"CL REG", "42 34"}, Spelling{"FIX 2", "42 7 2"}, Spelling{"SF 3", "43 4 3"},
                      Spelling{"g GRAD", "43 9"}, Spelling{"x!", "42 0"}, Spelling{"n!", "42 0"}));

TEST(MnemonicSpellings, TheWindowsOwnMnemonicWinsAndNothingElseIsGuessed) {
    // Without blanks, "g RAD" and "GRAD" are one text: the mnemonic of the window wins.
    EXPECT_EQ(KeycodesOfMnemonic("GRAD"), "43 8");
    // GRD is the window's own text for 43 9, so it still reads; GRAD cannot reach that step,
    // because the window's "g RAD" takes it first.
    EXPECT_EQ(KeycodesOfMnemonic("GRD"), "43 9");
    // Unknown words, a prefix without its operand, an operand out of range, a doubled word and
    // extra text all give the empty string rather than a best guess.
    for (const char* text : {"", "hello", "LBL", "STO", "STO 10", "GTO F", "SIN SIN", "f", "x<>y<>"})
        EXPECT_EQ(KeycodesOfMnemonic(text), "") << text;
}

}  // namespace
}  // namespace oskel
