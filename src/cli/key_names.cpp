#include "cli/key_names.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/key_labels.h"

namespace oskel::cli {

namespace {

// Names are the unshifted labels of the keys, row by row as on the keyboard. The word
// forms (ADD, MUL ...) spare the shell's own meaning of "*"; "." and "," both name the
// radix key.
const std::vector<KeyName>& Table() {
    // clang-format off
    static const std::vector<KeyName> table = {
        {11, "SQRT", {"√x"}}, {12, "E^X", {"eˣ"}}, {13, "10^X", {"10ˣ"}}, {14, "Y^X", {"yˣ"}},
        {15, "1/X", {}}, {16, "CHS", {}}, {7, "7", {}}, {8, "8", {}}, {9, "9", {}}, {10, "/", {"÷", "DIV"}},

        {21, "SST", {}}, {22, "GTO", {}}, {23, "SIN", {}}, {24, "COS", {}}, {25, "TAN", {}}, {26, "EEX", {}},
        {4, "4", {}}, {5, "5", {}}, {6, "6", {}}, {20, "*", {"×", "MUL"}},

        {31, "R/S", {"RS"}}, {32, "GSB", {}}, {33, "RDN", {"R↓"}}, {34, "X<>Y", {"x⇄y", "SWAP"}},
        {35, "BACKSPACE", {"←", "BSP"}}, {36, "ENTER", {}}, {1, "1", {}}, {2, "2", {}}, {3, "3", {}},
        {30, "-", {"−", "SUB"}},

        {41, "ON", {}}, {42, "f", {}}, {43, "g", {}}, {44, "STO", {}}, {45, "RCL", {}}, {0, "0", {}},
        {48, ".", {",", "RADIX"}}, {49, "SIGMA+", {"Σ+", "S+"}}, {40, "+", {"ADD"}},
    };
    // clang-format on
    return table;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Names match without regard to the case of ASCII letters.
bool SameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// Columns of the help table, counted in characters on the screen.
constexpr std::size_t NameWidth = 19;
constexpr std::size_t FunctionWidth = 14;

// Pads with blanks to the column (at least one blank); UTF-8 sequences count as one character.
void PadTo(std::string& line, std::size_t column) {
    const auto shown = static_cast<std::size_t>(
        std::ranges::count_if(line, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    line.append(shown < column ? column - shown : 1, ' ');
}

const KeyLabels& LabelsOf(int keycode) {
    const auto labels = KeyboardLabels();
    return *std::ranges::find(labels, keycode, &KeyLabels::Keycode);
}

std::optional<int> ParseKeycode(std::string_view text) {
    if (!AllDigits(text)) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return -1;  // too long: no keycode
    return value;
}

}  // namespace

std::span<const KeyName> KeyNames() {
    return Table();
}

bool IsKeycode(int keycode) {
    return std::ranges::any_of(Table(), [&](const KeyName& key) { return key.Keycode == keycode; });
}

std::optional<int> KeycodeFromText(std::string_view text) {
    if (auto number = ParseKeycode(text)) {
        if (IsKeycode(*number)) return number;
        return std::nullopt;
    }
    for (const KeyName& key : Table()) {
        if (SameName(text, key.Name)) return key.Keycode;
        for (std::string_view alias : key.Aliases) {
            if (SameName(text, alias)) return key.Keycode;
        }
    }
    return std::nullopt;
}

std::string UnknownKeyMessage(std::string_view text, std::string_view hint) {
    const std::string complaint =
        AllDigits(text) ? std::string(text) + " is no keycode" : "unknown key \"" + std::string(text) + "\"";
    return complaint + " (" + std::string(hint) + ")";
}

std::string KeyNamesHelp() {
    std::ostringstream out;
    out << "Keys are keycodes or names (letters in any case). A shifted function is its shift key\n"
        << "and then its key: \"g SQRT\" squares X, \"f 7 2\" sets FIX 2.\n";
    std::string header = "  code  name";
    PadTo(header, NameWidth);
    (header += "f") += std::string(FunctionWidth - 1, ' ');
    (header += "g") += std::string(FunctionWidth - 1, ' ');
    out << header << "also\n";
    for (const KeyName& key : Table()) {
        std::string line = (key.Keycode < 10 ? "   " : "  ") + std::to_string(key.Keycode) + "    ";
        line += key.Name;
        PadTo(line, NameWidth);
        const KeyLabels& labels = LabelsOf(key.Keycode);
        PadTo(line += labels.FShifted, NameWidth + FunctionWidth);
        PadTo(line += labels.GShifted, NameWidth + 2 * FunctionWidth);
        for (std::string_view alias : key.Aliases) (line += alias) += ' ';
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
    return out.str();
}

}  // namespace oskel::cli
