/*
 * Turns key texts into keycodes, and builds the complaint about an unknown key and the key table
 * of the help text. An all-digit text is read as a keycode, and any other text is looked up as a
 * name by KeyOfName. Texts longer than MostKeyTextLength are turned down before either lookup. The
 * help table sets the keycode, name, f and g labels and other spellings of each key from
 * Keyboard() in fixed columns, with each UTF-8 sequence counted as one character.
 */
#include "cli/key_names.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "display/key_vocabulary.h"
#include "engine/keyboard.h"

namespace oskel::cli {

namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Columns of the help table, counted in characters on the screen.
constexpr std::size_t NameWidth = 19;
constexpr std::size_t FunctionWidth = 14;

// Pads with blanks to the column (at least one blank); UTF-8 sequences count as one character.
void PadTo(std::string& line, std::size_t column) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the three bytes of "…"
    // count as one character.
    const auto shown = static_cast<std::size_t>(std::count_if(
        line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    // Example: "  code  name" is 12 characters, so padding to column 19 adds seven blanks; a line
    // already at or past the column still gets one blank.
    line.append(shown < column ? column - shown : 1, ' ');
}

std::optional<int> ParseKeycode(std::string_view text) {
    if (!AllDigits(text)) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An all-digit text too large for int still counts as a number, so it goes to IsKeycode as -1
    // and is never looked up as a name.
    if (error != std::errc() || end != text.data() + text.size()) return -1;  // too long: no keycode
    return value;
}

}  // namespace

std::optional<int> KeycodeFromText(std::string_view text) {
    // Checked first, so neither the number parser nor the name lookup sees an overlong text.
    if (text.size() > MostKeyTextLength) return std::nullopt;
    if (auto number = ParseKeycode(text)) {
        // A digit text that is no keycode is no key at all; it is never tried as a name.
        if (IsKeycode(*number)) return number;
        return std::nullopt;
    }
    return KeyOfName(text);
}

std::string UnknownKeyMessage(std::string_view text, std::string_view hint) {
    // Enough of a long word to find it in the input, not the whole of it.
    constexpr std::size_t mostShown = 40;
    std::string shown(text.substr(0, mostShown));
    // After cutting at 40 bytes, trailing continuation bytes are dropped and then the lead byte
    // they belong to, so a sequence that was cut is removed whole before the ellipsis.
    if (text.size() > mostShown) {
        // Not in the middle of a UTF-8 sequence.
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();
        if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
        shown += "…";
    }
    const std::string complaint =
        AllDigits(text) ? shown + " is no keycode" : "unknown key \"" + shown + "\"";
    return complaint + " (" + std::string(hint) + ")";
}

std::string KeyNamesHelp() {
    std::ostringstream out;
    out << "Keys are keycodes or names (letters in any case). A shifted function is its shift key\n"
        << "and then its key: \"g SQRT\" squares X, \"f 7 2\" sets FIX 2. The letters A ... E name\n"
        << "the keys that carry those labels: \"GSB A\" is \"GSB SQRT\".\n\nKeys:\n";
    std::string header = "  code  name";
    PadTo(header, NameWidth);
    (header += "f") += std::string(FunctionWidth - 1, ' ');
    (header += "g") += std::string(FunctionWidth - 1, ' ');
    out << header << "also\n";
    for (const KeyDescription& key : Keyboard()) {
        // A keycode below 10 gets an extra blank, so it ends in the same column as the two-digit
        // codes.
        std::string line = (key.Keycode < 10 ? "   " : "  ") + std::to_string(key.Keycode) + "    ";
        const std::string_view name = KeyName(key.Keycode);
        line += name;
        PadTo(line, NameWidth);
        // Each PadTo pads to an absolute column, so a label that runs past its column pushes the
        // next one along by a single blank.
        PadTo(line += key.FLabel, NameWidth + FunctionWidth);
        PadTo(line += key.GLabel, NameWidth + 2 * FunctionWidth);
        for (const std::string_view spelling : KeySpellings(std::to_string(key.Keycode))) {
            // Spellings are compared through SpellingKey, so the key's own name is not listed
            // again under "also" in a form SpellingKey treats as the same.
            if (SpellingKey(spelling) != SpellingKey(name)) (line += spelling) += ' ';
        }
        // Removes the trailing blanks left by padding and by the blank after each spelling.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
    return out.str();
}

}  // namespace oskel::cli
