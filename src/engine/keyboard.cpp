/*
 * Describes each key once in a constant table that gives its grid place, its row span and its
 * three labels. A keycode index built at compile time lets FindKey and IsKeycode answer without a
 * search on every press. KeyAt instead scans the table for the key whose rows cover a place. No
 * entry sits at row 3, column 5: ENTER, at row 2 with a span of 2, fills it.
 */
#include "engine/keyboard.h"

#include <algorithm>
#include <array>

namespace oskel {

namespace {

// clang-format off
constexpr std::array<KeyDescription, 39> Keys = {{
    {11, 0, 0, 1, "√x",  "A",     "x²"},
    {12, 0, 1, 1, "eˣ",  "B",     "LN"},
    {13, 0, 2, 1, "10ˣ", "C",     "LOG"},
    {14, 0, 3, 1, "yˣ",  "D",     "%"},
    {15, 0, 4, 1, "1/x", "E",     "Δ%"},
    {16, 0, 5, 1, "CHS", "π",     "ABS"},
    {7,  0, 6, 1, "7",   "FIX",   "DEG"},
    {8,  0, 7, 1, "8",   "SCI",   "RAD"},
    {9,  0, 8, 1, "9",   "ENG",   "GRD"},
    {10, 0, 9, 1, "÷",   "x≤y",   "x<0"},

    {21, 1, 0, 1, "SST", "LBL",   "BST"},
    {22, 1, 1, 1, "GTO", "HYP",   "HYP⁻¹"},
    {23, 1, 2, 1, "SIN", "x⇄(i)", "SIN⁻¹"},
    {24, 1, 3, 1, "COS", "(i)",   "COS⁻¹"},
    {25, 1, 4, 1, "TAN", "I",     "TAN⁻¹"},
    {26, 1, 5, 1, "EEX", "→R",    "→P"},
    {4,  1, 6, 1, "4",   "x⇄I",   "SF"},
    {5,  1, 7, 1, "5",   "DSE",   "CF"},
    {6,  1, 8, 1, "6",   "ISG",   "F?"},
    {20, 1, 9, 1, "×",   "x>y",   "x>0"},

    {31, 2, 0, 1, "R/S", "PSE",        "P/R"},
    {32, 2, 1, 1, "GSB", "CLEAR Σ",    "RTN"},
    {33, 2, 2, 1, "R↓",  "CLEAR PRGM", "R↑"},
    {34, 2, 3, 1, "x⇄y", "CLEAR REG",  "RND"},
    {35, 2, 4, 1, "←",   "CLEAR PREFIX", "CLx"},
    {36, 2, 5, 2, "ENTER", "RAN#",     "LSTx"},
    {1,  2, 6, 1, "1",   "Py,x",       "Cy,x"},
    {2,  2, 7, 1, "2",   "→H.MS",      "→H"},
    {3,  2, 8, 1, "3",   "→RAD",       "→DEG"},
    {30, 2, 9, 1, "−",   "x≠y",        "x≠0"},

    {41, 3, 0, 1, "ON",  "",     ""},
    {42, 3, 1, 1, "f",   "",     ""},
    {43, 3, 2, 1, "g",   "",     ""},
    {44, 3, 3, 1, "STO", "FRAC", "INT"},
    {45, 3, 4, 1, "RCL", "USER", "MEM"},
    {0,  3, 6, 1, "0",   "x!",   "x̄"},
    {48, 3, 7, 1, ".",   "ŷ,r",  "s"},
    {49, 3, 8, 1, "Σ+",  "L.R.", "Σ−"},
    {40, 3, 9, 1, "+",   "x=y",  "x=0"},
}};
// clang-format on

// Where each keycode stands in Keys, or -1: keys are looked up on every press.
constexpr int KeycodeCount = 50;
// Runs at compile time. A keycode of 50 or more would make at() throw, which stops the build
// rather than writing past the array. If two entries shared a keycode, the later one would win.
// For example, ENTER's keycode 36 maps to index 25.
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

// Out-of-range codes are rejected before the array is read. FindKey(36) reads 25 and returns
// ENTER; FindKey(37) reads -1 and returns nullptr.
const KeyDescription* FindKey(int keycode) {
    if (keycode < 0 || keycode >= KeycodeCount) return nullptr;
    const int index = KeyIndex[static_cast<std::size_t>(keycode)];
    return index < 0 ? nullptr : &Keys[static_cast<std::size_t>(index)];
}

// Matches a row anywhere in a key's span, so KeyAt(3, 5) returns ENTER. A place off the 4×10 grid
// matches nothing.
const KeyDescription* KeyAt(int row, int column) {
    const auto key = std::find_if(Keys.begin(), Keys.end(), [&](const KeyDescription& k) {
        return k.Column == column && row >= k.Row && row < k.Row + k.RowSpan;
    });
    return key == Keys.end() ? nullptr : &*key;
}

// Frame21tb1Click relies on this to ignore codes that no key carries.
bool IsKeycode(int keycode) {
    return FindKey(keycode) != nullptr;
}

}  // namespace oskel
