/*
 * Holds the printed text of all 39 keys in one constant table, ten places per row except the last,
 * which has nine. KeyboardLabels hands the table out read-only. An empty f or g text marks a key
 * without that function, as on ON, f and g.
 */
#include "engine/key_labels.h"

#include <array>

namespace oskel {

namespace {

// clang-format off
constexpr std::array<KeyLabels, 39> Labels = {{
    {11, "√x", "A", "x²"},        {12, "eˣ", "B", "LN"},         {13, "10ˣ", "C", "LOG"},
    {14, "yˣ", "D", "%"},         {15, "1/x", "E", "Δ%"},        {16, "CHS", "π", "ABS"},
    {7, "7", "FIX", "DEG"},       {8, "8", "SCI", "RAD"},        {9, "9", "ENG", "GRD"},
    {10, "÷", "x≤y", "x<0"},

    {21, "SST", "LBL", "BST"},    {22, "GTO", "HYP", "HYP⁻¹"},   {23, "SIN", "x⇄(i)", "SIN⁻¹"},
    {24, "COS", "(i)", "COS⁻¹"},  {25, "TAN", "I", "TAN⁻¹"},     {26, "EEX", "→R", "→P"},
    {4, "4", "x⇄I", "SF"},        {5, "5", "DSE", "CF"},         {6, "6", "ISG", "F?"},
    {20, "×", "x>y", "x>0"},

    {31, "R/S", "PSE", "P/R"},    {32, "GSB", "CLEAR Σ", "RTN"}, {33, "R↓", "CLEAR PRGM", "R↑"},
    {34, "x⇄y", "CLEAR REG", "RND"}, {35, "←", "CLEAR PREFIX", "CLx"}, {36, "ENTER", "RAN#", "LSTx"},
    {1, "1", "Py,x", "Cy,x"},     {2, "2", "→H.MS", "→H"},       {3, "3", "→RAD", "→DEG"},
    {30, "−", "x≠y", "x≠0"},

    {41, "ON", "", ""},           {42, "f", "", ""},             {43, "g", "", ""},
    {44, "STO", "FRAC", "INT"},   {45, "RCL", "USER", "MEM"},    {0, "0", "x!", "x̄"},
    {48, ".", "ŷ,r", "s"},        {49, "Σ+", "L.R.", "Σ−"},      {40, "+", "x=y", "x=0"},
}};
// clang-format on

}  // namespace

// The span views the static constexpr array itself, with no copy, so it stays valid for the whole
// program and always has 39 entries.
std::span<const KeyLabels> KeyboardLabels() {
    return Labels;
}

}  // namespace oskel
