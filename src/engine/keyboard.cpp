#include "engine/keyboard.h"

#include <algorithm>
#include <array>

namespace oskel {

namespace {

// Further names of a key on the command line. The word forms (ADD, MUL ...) spare the shell's
// own meaning of "*"; "." and "," both name the radix key.
constexpr std::array<std::string_view, 1> SqrtNames = {"√x"};
constexpr std::array<std::string_view, 1> ExpNames = {"eˣ"};
constexpr std::array<std::string_view, 1> TenNames = {"10ˣ"};
constexpr std::array<std::string_view, 1> PowerNames = {"yˣ"};
constexpr std::array<std::string_view, 2> DivideNames = {"÷", "DIV"};
constexpr std::array<std::string_view, 2> MultiplyNames = {"×", "MUL"};
constexpr std::array<std::string_view, 1> RunStopNames = {"RS"};
constexpr std::array<std::string_view, 1> RollDownNames = {"R↓"};
constexpr std::array<std::string_view, 2> SwapNames = {"x⇄y", "SWAP"};
constexpr std::array<std::string_view, 2> BackspaceNames = {"←", "BSP"};
constexpr std::array<std::string_view, 2> MinusNames = {"−", "SUB"};
constexpr std::array<std::string_view, 2> RadixNames = {",", "RADIX"};
constexpr std::array<std::string_view, 2> SigmaNames = {"Σ+", "S+"};
constexpr std::array<std::string_view, 1> PlusNames = {"ADD"};

// clang-format off
constexpr std::array<KeyDescription, 39> Keys = {{
    {11, 0, 0, 1, "√x",  "A",     "x²",    "SQRT", SqrtNames},
    {12, 0, 1, 1, "eˣ",  "B",     "LN",    "E^X",  ExpNames},
    {13, 0, 2, 1, "10ˣ", "C",     "LOG",   "10^X", TenNames},
    {14, 0, 3, 1, "yˣ",  "D",     "%",     "Y^X",  PowerNames},
    {15, 0, 4, 1, "1/x", "E",     "Δ%",    "1/X",  {}},
    {16, 0, 5, 1, "CHS", "π",     "ABS",   "CHS",  {}},
    {7,  0, 6, 1, "7",   "FIX",   "DEG",   "7",    {}},
    {8,  0, 7, 1, "8",   "SCI",   "RAD",   "8",    {}},
    {9,  0, 8, 1, "9",   "ENG",   "GRD",   "9",    {}},
    {10, 0, 9, 1, "÷",   "x≤y",   "x<0",   "/",    DivideNames},

    {21, 1, 0, 1, "SST", "LBL",   "BST",   "SST",  {}},
    {22, 1, 1, 1, "GTO", "HYP",   "HYP⁻¹", "GTO",  {}},
    {23, 1, 2, 1, "SIN", "x⇄(i)", "SIN⁻¹", "SIN",  {}},
    {24, 1, 3, 1, "COS", "(i)",   "COS⁻¹", "COS",  {}},
    {25, 1, 4, 1, "TAN", "I",     "TAN⁻¹", "TAN",  {}},
    {26, 1, 5, 1, "EEX", "→R",    "→P",    "EEX",  {}},
    {4,  1, 6, 1, "4",   "x⇄I",   "SF",    "4",    {}},
    {5,  1, 7, 1, "5",   "DSE",   "CF",    "5",    {}},
    {6,  1, 8, 1, "6",   "ISG",   "F?",    "6",    {}},
    {20, 1, 9, 1, "×",   "x>y",   "x>0",   "*",    MultiplyNames},

    {31, 2, 0, 1, "R/S", "PSE",        "P/R",   "R/S",       RunStopNames},
    {32, 2, 1, 1, "GSB", "CLEAR Σ",    "RTN",   "GSB",       {}},
    {33, 2, 2, 1, "R↓",  "CLEAR PRGM", "R↑",    "RDN",       RollDownNames},
    {34, 2, 3, 1, "x⇄y", "CLEAR REG",  "RND",   "X<>Y",      SwapNames},
    {35, 2, 4, 1, "←",   "CLEAR PREFIX", "CLx", "BACKSPACE", BackspaceNames},
    {36, 2, 5, 2, "ENTER", "RAN#",     "LSTx",  "ENTER",     {}},
    {1,  2, 6, 1, "1",   "Py,x",       "Cy,x",  "1",         {}},
    {2,  2, 7, 1, "2",   "→H.MS",      "→H",    "2",         {}},
    {3,  2, 8, 1, "3",   "→RAD",       "→DEG",  "3",         {}},
    {30, 2, 9, 1, "−",   "x≠y",        "x≠0",   "-",         MinusNames},

    {41, 3, 0, 1, "ON",  "",     "",    "ON",     {}},
    {42, 3, 1, 1, "f",   "",     "",    "f",      {}},
    {43, 3, 2, 1, "g",   "",     "",    "g",      {}},
    {44, 3, 3, 1, "STO", "FRAC", "INT", "STO",    {}},
    {45, 3, 4, 1, "RCL", "USER", "MEM", "RCL",    {}},
    {0,  3, 6, 1, "0",   "x!",   "x̄",   "0",      {}},
    {48, 3, 7, 1, ".",   "ŷ,r",  "s",   ".",      RadixNames},
    {49, 3, 8, 1, "Σ+",  "L.R.", "Σ−",  "SIGMA+", SigmaNames},
    {40, 3, 9, 1, "+",   "x=y",  "x=0", "+",      PlusNames},
}};
// clang-format on

// Where each keycode stands in Keys, or -1: keys are looked up on every press.
constexpr int KeycodeCount = 50;
constexpr std::array<int, KeycodeCount> KeyIndex = [] {
    std::array<int, KeycodeCount> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < Keys.size(); ++i)
        index.at(static_cast<std::size_t>(Keys[i].Keycode)) = static_cast<int>(i);
    return index;
}();

}  // namespace

std::span<const KeyDescription> Keyboard() {
    return Keys;
}

const KeyDescription* FindKey(int keycode) {
    if (keycode < 0 || keycode >= KeycodeCount) return nullptr;
    const int index = KeyIndex[static_cast<std::size_t>(keycode)];
    return index < 0 ? nullptr : &Keys[static_cast<std::size_t>(index)];
}

const KeyDescription* KeyAt(int row, int column) {
    const auto key = std::ranges::find_if(Keys, [&](const KeyDescription& k) {
        return k.Column == column && row >= k.Row && row < k.Row + k.RowSpan;
    });
    return key == Keys.end() ? nullptr : &*key;
}

bool IsKeycode(int keycode) {
    return FindKey(keycode) != nullptr;
}

}  // namespace oskel
