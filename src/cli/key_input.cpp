/*
 * Reads key words from a stream one at a time and turns key texts into keycodes. SplitKeyText
 * collects every word that KeyWords yields from a string. ResolveKeys looks each text up with
 * KeycodeFromText and stops at the first text that names no key.
 */
#include "cli/key_input.h"

#include <cctype>
#include <limits>
#include <sstream>

namespace oskel::cli {

std::optional<std::string> KeyWords::Next() {
    std::string word;
    // The stream is read one character at a time, so a word can be handed out before the rest of
    // the input has arrived.
    for (int c; (c = In.get()) != std::char_traits<char>::eof();) {
        if (c == '#') {
            In.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            // A "#" also ends a word written right before it with no blank, as in "ENTER#note",
            // which gives "ENTER".
            if (!word.empty()) return word;
        } else if (std::isspace(c) != 0) {
            if (!word.empty()) return word;
        } else if (word.size() < MostKept) {
            word += static_cast<char>(c);
        }
    }
    if (word.empty()) return std::nullopt;
    return word;
}

std::vector<std::string> SplitKeyText(std::string_view text) {
    std::istringstream in{std::string(text)};
    KeyWords reader(in);
    std::vector<std::string> words;
    while (auto word = reader.Next()) words.push_back(std::move(*word));
    return words;
}

ResolvedKeys ResolveKeys(const std::vector<std::string>& texts, std::string_view hint) {
    ResolvedKeys resolved;
    for (const std::string& text : texts) {
        const auto keycode = KeycodeFromText(text);
        // The keys found so far are dropped, so Keys is empty whenever Error is set.
        if (!keycode) return {{}, UnknownKeyMessage(text, hint)};
        resolved.Keys.push_back({text, *keycode});
    }
    return resolved;
}

}  // namespace oskel::cli
