/*
 * Builds, and looks up, the mnemonics the program window shows for keycode strings. BuildRows
 * expands each Families prefix by the operands its bit set allows, through OperandsOf. It then
 * appends Singles and adds a trailing blank to the TrailingBlank rows. MnemonicRows keeps the
 * result in a static vector made on first call. Mnemonic indexes that vector by exact keycode
 * string, and KeyMnemonic adds the KeyNames fallback and trims blanks for the tape.
 */
#include "display/mnemonic_table.h"

#include <algorithm>
#include <unordered_map>

namespace oskel {
namespace {

// The kinds of operand a prefix key takes, as a bit set.
enum Operands : unsigned {
    Digit = 1u << 0,          // "3" reads 3
    RadixDigit = 1u << 1,     // "48 3" reads .3
    Label = 1u << 2,          // "11" … "15" read A … E
    IndirectIndex = 1u << 3,  // "24" reads (i)
    IndexRegister = 1u << 4,  // "25" reads I
    Trigonometric = 1u << 5,  // "23" … "25" read SIN, COS, TAN
};

// A register is a digit, a .digit, (i) or I, so STO takes 10 + 10 + 1 + 1 = 22 rows, from "44 0"
// to "44 25".
constexpr unsigned Register = Digit | RadixDigit | IndirectIndex | IndexRegister;

// A prefix key followed by each operand of the given kinds.
struct Family {
    // Ends in a blank when non-empty, so operand keycodes append directly: "22 " and "11" make "22
    // 11".
    std::string_view Keycodes;
    std::string_view Text;
    unsigned Kinds;
};

// The empty prefix turns the bare digits into the steps "0" … "9".
constexpr Family Families[] = {
    {"", "", Digit},
    {"22 ", "GTO ", Digit | Label | IndexRegister},
    {"32 ", "GSB ", Digit | Label | IndexRegister},
    {"44 ", "STO ", Register},
    {"44 10 ", "STO / ", Register},
    {"44 20 ", "STO * ", Register},
    {"44 30 ", "STO - ", Register},
    {"44 40 ", "STO + ", Register},
    {"45 ", "RCL ", Register},
    {"42 7 ", "f FIX ", Digit},
    {"42 8 ", "f SCI ", Digit},
    {"42 9 ", "f ENG ", Digit},
    {"42 21 ", "f LBL ", Label | Digit},
    {"42 22 ", "f HYP ", Trigonometric},
    {"43 22 ", "g HYP-1 ", Trigonometric},
    {"43 4 ", "g SF ", Digit},
    {"43 5 ", "g CF ", Digit},
    {"43 6 ", "g F? ", Digit},
};

struct Single {
    std::string_view Keycodes;
    std::string_view Text;
};

// Keys that take no operand. The blank after "COS " belongs to the mnemonic.
constexpr Single Singles[] = {
    {"11", "sqrt"},
    {"12", "e^x"},
    {"13", "10^x"},
    {"14", "y^x"},
    {"15", "1/x"},
    {"16", "CHS"},
    {"10", "/"},
    {"20", "*"},
    {"30", "-"},
    {"40", "+"},
    {"21", "SST"},
    {"23", "SIN"},
    {"24", "COS "},
    {"25", "TAN"},
    {"26", "EEX"},
    {"31", "R/S"},
    {"33", "RDN"},
    {"34", "x><y"},
    {"36", "ENTER"},
    {"48", "."},
    {"49", "S+"},
    {"44 36", "STO RAN#"},
    {"45 49", "RCL S+"},

    {"42 16", "PI"},
    {"42 10", "f x<=y"},
    {"42 23", "f x><(i)"},
    {"42 24", "f (i)= RCL (i)"},
    {"42 25", "f I = RCL I"},
    {"42 26", "f to Rectangular"},
    {"42 4", "f x><I"},
    {"42 5", "f DSE"},
    {"42 6", "f ISG"},
    {"42 20", "f x>y"},
    {"42 31", "f PSE"},
    {"42 32", "f clear S"},
    {"42 34", "f clear REG"},
    {"42 36", "f RAN#"},
    {"42 1", "f Py,x"},
    {"42 2", "f to H.MS"},
    {"42 3", "f to RAD"},
    {"42 30", "f x<>y"},
    {"42 44", "f FRAC"},
    {"42 0", "f x!"},
    {"42 48", "f y^,r"},
    {"42 49", "f L.R."},
    {"42 40", "f x=y"},

    {"43 11", "g sqr"},
    {"43 12", "g LN"},
    {"43 13", "g LOG"},
    {"43 14", "g %"},
    {"43 15", "g D%"},
    {"43 16", "g ABS"},
    {"43 7", "g DEG"},
    {"43 8", "g RAD"},
    {"43 9", "g GRD"},
    {"43 10", "g x<0"},
    {"43 23", "g SIN-1"},
    {"43 24", "g COS-1"},
    {"43 25", "g TAN-1"},
    {"43 26", "g to Polar"},
    {"43 20", "g x>0"},
    {"43 32", "g RTN"},
    {"43 33", "g RUp"},
    {"43 34", "g RND"},
    {"43 35", "g CLx"},
    {"43 36", "g LSTx"},
    {"43 1", "g Cy,x"},
    {"43 2", "g to H"},
    {"43 3", "g to DEG"},
    {"43 30", "g x<>0"},
    {"43 44", "g INT"},
    {"43 0", "g MEAN x"},
    {"43 48", "g s"},
    {"43 49", "g S-"},
    {"43 40", "g x=0"},
};

// Keys the program window shows no mnemonic for: those that act at once and are never
// stored as steps (SST has its row above), and the label keys f A .. f E.
constexpr Single KeyNames[] = {
    {"35", "<-"},        {"41", "ON"},       {"42 33", "f CLEAR PRGM"}, {"42 35", "f CLEAR PREFIX"},
    {"42 45", "f USER"}, {"43 21", "g BST"}, {"43 31", "g P/R"},        {"43 45", "g MEM"},
    {"42 11", "f A"},    {"42 12", "f B"},   {"42 13", "f C"},          {"42 14", "f D"},
    {"42 15", "f E"},
};

// Family members whose mnemonic has always carried a trailing blank.
constexpr std::string_view TrailingBlank[] = {"32 3", "32 7", "44 2"};

// Written without the trailing blank of the single "COS ", so "f HYP COS" ends in S.
constexpr Single TrigonometricKeys[] = {{"23", "SIN"}, {"24", "COS"}, {"25", "TAN"}};

std::vector<MnemonicRow> OperandsOf(unsigned kinds) {
    std::vector<MnemonicRow> operands;
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string text = std::to_string(digit);
        if (kinds & Digit) operands.push_back({text, text});
        if (kinds & RadixDigit) operands.push_back({"48 " + text, "." + text});
    }
    if (kinds & Label) {
        // Label 2 gives keycode 13 and letter C.
        for (int label = 0; label < 5; ++label)
            operands.push_back({std::to_string(11 + label), std::string(1, static_cast<char>('A' + label))});
    }
    if (kinds & IndirectIndex) operands.push_back({"24", "(i)"});
    if (kinds & IndexRegister) operands.push_back({"25", "I"});
    if (kinds & Trigonometric) {
        for (const auto& key : TrigonometricKeys)
            operands.push_back({std::string(key.Keycodes), std::string(key.Text)});
    }
    return operands;
}

std::vector<MnemonicRow> BuildRows() {
    std::vector<MnemonicRow> rows;
    for (const auto& family : Families) {
        for (const auto& operand : OperandsOf(family.Kinds)) {
            rows.push_back(
                {std::string(family.Keycodes) + operand.Keycodes, std::string(family.Text) + operand.Text});
        }
    }
    for (const auto& single : Singles)
        rows.push_back({std::string(single.Keycodes), std::string(single.Text)});
    // Applied after all rows exist and matched on the full keycode string, so "32 3" becomes "GSB
    // 3 " while "44 20 2" is untouched.
    for (auto& row : rows) {
        if (std::find(std::begin(TrailingBlank), std::end(TrailingBlank), row.Keycodes) !=
            std::end(TrailingBlank))
            row.Text += ' ';
    }
    return rows;
}

}  // namespace

const std::vector<MnemonicRow>& MnemonicRows() {
    // Built once, on the first call; the reference and views into its strings stay valid for the
    // rest of the program.
    static const std::vector<MnemonicRow> rows = BuildRows();
    return rows;
}

std::string_view Mnemonic(std::string_view programLine) {
    // Keys and values view the rows, which live as long as the program: a look-up never allocates.
    static const std::unordered_map<std::string_view, std::string_view> texts = [] {
        std::unordered_map<std::string_view, std::string_view> map;
        // emplace keeps the first row for a keycode string, so a repeated string would show the
        // earlier mnemonic.
        for (const auto& row : MnemonicRows()) map.emplace(row.Keycodes, row.Text);
        return map;
    }();
    // Matching is exact: "32  11" with two blanks finds nothing.
    const auto found = texts.find(programLine);
    return found != texts.end() ? found->second : std::string_view();
}

std::string KeyMnemonic(std::string_view keycodes) {
    std::string_view text = Mnemonic(keycodes);
    if (text.empty()) {
        const auto name = std::find_if(std::begin(KeyNames), std::end(KeyNames),
                                       [&](const Single& single) { return single.Keycodes == keycodes; });
        // An unknown sequence such as "99" falls back to its own keycodes.
        text = name != std::end(KeyNames) ? name->Text : keycodes;
    }
    // Trailing blanks go, so "24" gives "COS". For empty or all-blank text, find_last_not_of
    // returns npos and npos + 1 wraps to 0, giving an empty string.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

}  // namespace oskel
