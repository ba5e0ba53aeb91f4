#include "cli/key_input.h"

#include <sstream>

namespace oskel::cli {

std::vector<std::string> SplitKeyText(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        line.erase(std::min(line.find('#'), line.size()));
        std::istringstream wordsOfLine(line);
        std::string word;
        while (wordsOfLine >> word) words.push_back(word);
    }
    return words;
}

ResolvedKeys ResolveKeys(const std::vector<std::string>& texts, std::string_view hint) {
    ResolvedKeys resolved;
    for (const std::string& text : texts) {
        const auto keycode = KeycodeFromText(text);
        if (!keycode) return {{}, UnknownKeyMessage(text, hint)};
        resolved.Keys.push_back({text, *keycode});
    }
    return resolved;
}

}  // namespace oskel::cli
