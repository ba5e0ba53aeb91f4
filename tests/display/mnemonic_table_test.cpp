/*
 * Checks the program window's mnemonic table against texts rebuilt inside this test.
 * ExpectedMnemonic builds each text from its keycodes, using whole-line tables and then rules for
 * a prefix followed by an operand; it does not read how the table itself is built. The table must
 * hold exactly one row for each program keycode string, and Mnemonic must return each row's text.
 * Any other line must yield an empty string.
 */
#include "display/mnemonic_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "display/step_display_table.h"

namespace oskel::testing {
namespace {

// The mnemonics read back from the keycodes, key by key, independently of how the table is built.
const std::map<std::string, std::string> SingleKeys = {
    {"0", "0"},     {"1", "1"},    {"2", "2"},    {"3", "3"},     {"4", "4"},      {"5", "5"},
    {"6", "6"},     {"7", "7"},    {"8", "8"},    {"9", "9"},     {"11", "sqrt"},  {"12", "e^x"},
    {"13", "10^x"}, {"14", "y^x"}, {"15", "1/x"}, {"16", "CHS"},  {"10", "/"},     {"20", "*"},
    {"30", "-"},    {"40", "+"},   {"21", "SST"}, {"23", "SIN"},  {"24", "COS "},  {"25", "TAN"},
    {"26", "EEX"},  {"31", "R/S"}, {"33", "RDN"}, {"34", "x><y"}, {"36", "ENTER"}, {"48", "."},
    {"49", "S+"},
};

// Shifted two-code steps whose text follows no prefix-plus-operand rule, spelled out one by one.
// 42 shows as f and 43 as g, except for PI.
const std::map<std::string, std::string> OtherShifted = {
    {"42 16", "PI"},          {"42 10", "f x<=y"},
    {"42 23", "f x><(i)"},    {"42 24", "f (i)= RCL (i)"},
    {"42 25", "f I = RCL I"}, {"42 26", "f to Rectangular"},
    {"42 4", "f x><I"},       {"42 5", "f DSE"},
    {"42 6", "f ISG"},        {"42 20", "f x>y"},
    {"42 31", "f PSE"},       {"42 32", "f clear S"},
    {"42 34", "f clear REG"}, {"42 36", "f RAN#"},
    {"42 1", "f Py,x"},       {"42 2", "f to H.MS"},
    {"42 3", "f to RAD"},     {"42 30", "f x<>y"},
    {"42 44", "f FRAC"},      {"42 0", "f x!"},
    {"42 48", "f y^,r"},      {"42 49", "f L.R."},
    {"42 40", "f x=y"},       {"43 11", "g sqr"},
    {"43 12", "g LN"},        {"43 13", "g LOG"},
    {"43 14", "g %"},         {"43 15", "g D%"},
    {"43 16", "g ABS"},       {"43 7", "g DEG"},
    {"43 8", "g RAD"},        {"43 9", "g GRD"},
    {"43 10", "g x<0"},       {"43 23", "g SIN-1"},
    {"43 24", "g COS-1"},     {"43 25", "g TAN-1"},
    {"43 26", "g to Polar"},  {"43 20", "g x>0"},
    {"43 32", "g RTN"},       {"43 33", "g RUp"},
    {"43 34", "g RND"},       {"43 35", "g CLx"},
    {"43 36", "g LSTx"},      {"43 1", "g Cy,x"},
    {"43 2", "g to H"},       {"43 3", "g to DEG"},
    {"43 30", "g x<>0"},      {"43 44", "g INT"},
    {"43 0", "g MEAN x"},     {"43 48", "g s"},
    {"43 49", "g S-"},        {"43 40", "g x=0"},
};

// Marks a keycode string the rules below do not know, so a gap in them cannot pass unseen.
const std::string Unreadable = "<unreadable>";

// Splits on any whitespace, so "44 48 3" gives three codes and an empty string gives none.
std::vector<std::string> Split(const std::string& keycodes) {
    std::istringstream stream(keycodes);
    std::vector<std::string> codes;
    for (std::string code; stream >> code;) codes.push_back(code);
    return codes;
}

// Joins the range with single blanks; an empty range gives an empty string.
std::string Join(std::vector<std::string>::const_iterator first,
                 std::vector<std::string>::const_iterator last) {
    std::string text;
    for (auto it = first; it != last; ++it) text += (text.empty() ? "" : " ") + *it;
    return text;
}

// A register, label or index operand: "3", "48 3" (.3), "11" (A) … "15" (E), "24" ((i)), "25" (I).
std::string OperandText(const std::string& operand) {
    static const std::map<std::string, std::string> named = {
        {"11", "A"}, {"12", "B"}, {"13", "C"}, {"14", "D"}, {"15", "E"}, {"24", "(i)"}, {"25", "I"}};
    // A single character is a digit register or label and shows as it is. "48 n" shows as .n, and
    // two-digit codes go through the table.
    if (operand.size() == 1) return operand;
    if (operand.starts_with("48 ")) return "." + operand.substr(3);
    const auto found = named.find(operand);
    // The code is kept after the marker, so a failure message names what could not be read.
    return found != named.end() ? found->second : Unreadable + operand;
}

std::string TrigonometricText(const std::string& code) {
    // Only 23, 24 and 25 are read as trigonometric operands; any other code gives a marked text.
    return code == "23" ? "SIN" : code == "24" ? "COS" : code == "25" ? "TAN" : Unreadable + code;
}

// What the window should show for one of the 330 keycode strings.
std::string ExpectedMnemonic(const std::string& keycodes) {
    // Whole-line matches come first, so single keys and the listed shifted steps never reach the
    // operand rules.
    if (SingleKeys.contains(keycodes)) return SingleKeys.at(keycodes);
    if (OtherShifted.contains(keycodes)) return OtherShifted.at(keycodes);
    // These two are matched whole, because OperandText does not read 36 or 49 as operands.
    if (keycodes == "44 36") return "STO RAN#";
    if (keycodes == "45 49") return "RCL S+";
    // rest is everything after the first code, and fromThird everything after the second. For 44
    // 10 48 3, rest is 10 48 3 and fromThird is 48 3.
    const auto codes = Split(keycodes);
    const std::string& key = codes[0];
    const std::string rest = Join(codes.begin() + 1, codes.end());
    const std::string fromThird = Join(codes.begin() + 2, codes.end());
    if (key == "22") return "GTO " + OperandText(rest);
    // GSB 3 and GSB 7 carry one trailing blank in the window's text, and the expected text keeps
    // it.
    if (key == "32") return "GSB " + OperandText(rest) + (rest == "3" || rest == "7" ? " " : "");
    if (key == "45") return "RCL " + OperandText(rest);
    if (key == "44") {
        static const std::map<std::string, std::string> arithmetic = {
            {"10", "/"}, {"20", "*"}, {"30", "-"}, {"40", "+"}};
        // A store arithmetic step puts the operator between STO and the register, so 44 20 25
        // gives STO * I.
        if (arithmetic.contains(codes[1]))
            return "STO " + arithmetic.at(codes[1]) + " " + OperandText(fromThird);
        // Among plain stores, only STO 2 carries a trailing blank.
        return "STO " + OperandText(rest) + (rest == "2" ? " " : "");
    }
    // Any first code other than 42 is spelled g here; a line that fits none of the rules below
    // still falls through to the marker.
    const std::string shift = key == "42" ? "f " : "g ";
    static const std::map<std::string, std::string> prefixed = {
        {"42 7", "FIX "}, {"42 8", "SCI "}, {"42 9", "ENG "}, {"42 21", "LBL "},
        {"43 4", "SF "},  {"43 5", "CF "},  {"43 6", "F? "}};
    // The first two codes choose the rule, so 42 7 4 matches FIX and gives f FIX 4.
    const std::string prefix = key + " " + codes[1];
    if (prefixed.contains(prefix)) return shift + prefixed.at(prefix) + OperandText(fromThird);
    if (prefix == "42 22") return "f HYP " + TrigonometricText(fromThird);
    if (prefix == "43 22") return "g HYP-1 " + TrigonometricText(fromThird);
    return Unreadable;
}

// The count must be 330 with each keycode string appearing once, and the set must equal
// ProgramKeycodeStrings. No program step may lack a row, and no row may be extra.
TEST(MnemonicTable, HoldsOneRowForEachProgramKeycodeString) {
    const auto& rows = MnemonicRows();
    EXPECT_EQ(rows.size(), 330u);
    std::set<std::string> keys;
    for (const auto& row : rows) EXPECT_TRUE(keys.insert(row.Keycodes).second) << "twice: " << row.Keycodes;
    const auto& programStrings = ProgramKeycodeStrings();
    EXPECT_EQ(keys, std::set<std::string>(programStrings.begin(), programStrings.end()));
}

// The ASSERT stops at the first string these rules cannot read and names it, rather than reporting
// a mismatch against a marked text. The second loop checks that Mnemonic and MnemonicRows agree
// row for row.
TEST(MnemonicTable, EveryRowFollowsItsKeys) {
    for (const auto& keycodes : ProgramKeycodeStrings()) {
        const std::string expected = ExpectedMnemonic(keycodes);
        ASSERT_EQ(expected.find(Unreadable), std::string::npos) << "the test cannot read " << keycodes;
        EXPECT_EQ(Mnemonic(keycodes), expected) << keycodes;
    }
    for (const auto& row : MnemonicRows()) EXPECT_EQ(Mnemonic(row.Keycodes), row.Text) << row.Keycodes;
}

// Hand-written samples that pin down the trailing blanks, operand names and store arithmetic
// forms, apart from ExpectedMnemonic.
TEST(MnemonicTable, ShowsTheKnownTexts) {
    const struct {
        const char* Line;
        const char* Text;
    } cases[] = {
        {"11", "sqrt"},
        {"24", "COS "},
        {"32 3", "GSB 3 "},
        {"32 7", "GSB 7 "},
        {"32 4", "GSB 4"},
        {"44 2", "STO 2 "},
        {"44 3", "STO 3"},
        {"44 48 2", "STO .2"},
        {"44 10 48 3", "STO / .3"},
        {"44 20 25", "STO * I"},
        {"44 30 24", "STO - (i)"},
        {"44 40 2", "STO + 2"},
        {"44 36", "STO RAN#"},
        {"43 0", "g MEAN x"},
        {"32 11", "GSB A"},
        {"22 15", "GTO E"},
        {"22 25", "GTO I"},
        {"45 49", "RCL S+"},
        {"45 48 9", "RCL .9"},
        {"42 21 11", "f LBL A"},
        {"42 21 0", "f LBL 0"},
        {"42 7 4", "f FIX 4"},
        {"43 6 9", "g F? 9"},
        {"42 22 24", "f HYP COS"},
        {"43 22 25", "g HYP-1 TAN"},
        {"42 16", "PI"},
        {"0", "0"},
        {"48", "."},
    };
    for (const auto& c : cases) EXPECT_EQ(Mnemonic(c.Line), c.Text) << c.Line;
}

TEST(MnemonicTable, LinesOutsideTheTableHaveNone) {
    // f A … f E and the long form of STO RAN# are instructions with no row; the match is exact.
    const char* lines[] = {"42 11", "42 15", "44 42 36", "",     " 11",   "11 ",      "32 3 ", "44  2",
                           "COS",   "sqrt",  "22 16",    "48 3", "44 48", "43 22 26", "4 2"};
    // Leading, trailing or doubled blanks, a bare mnemonic, an unknown operand, a partial line and
    // a code split by a blank all give the empty string.
    for (const char* line : lines) EXPECT_EQ(Mnemonic(line), "") << '"' << line << '"';
}

}  // namespace
}  // namespace oskel::testing
