/*
 * Resolves typed mnemonics to keycode strings. On first lookup, BuildSpellings enters each
 * MnemonicRows row's own text, then the keys OtherKeys derives for it: combinations of
 * WordSpellings alternatives, the same without a leading f or g, and whole-step forms from
 * StepSpellings. A derived spelling never replaces a canonical one, and a derived key claimed by
 * two steps is removed. All matching goes through MnemonicKey.
 */
#include "display/mnemonic_spellings.h"

#include <set>
#include <unordered_map>
#include <vector>

#include "display/mnemonic_table.h"

namespace oskel {
namespace {

// Other spellings of a word of the program window's mnemonics, separated by "|". Every
// mnemonic is also accepted in each combination of its words' spellings, and without its
// leading f or g.
struct WordSpelling {
    // Compared exactly, case included, with one blank-separated word of a mnemonic; every entry
    // with that word contributes.
    std::string_view Word;
    std::string_view Spellings;
};

constexpr WordSpelling WordSpellings[] = {
    {"sqrt", "√x|√"},
    {"e^x", "eˣ|EXP"},
    {"10^x", "10ˣ"},
    {"y^x", "yˣ"},
    {"/", "÷"},
    {"*", "×"},
    {"-", "−"},
    {"RDN", "R↓|Rv"},
    {"RUp", "R↑"},
    {"x><y", "x⇄y|x↔y|x<->y"},
    {"ENTER", "ENTER↑|ENT|ENT↑"},
    {"S+", "Σ+"},
    {"S-", "Σ-|Σ−"},
    {"S", "Σ"},  // CLEAR Σ
    {"PI", "π"},
    {"x<=y", "x≤y"},
    {"x<>y", "x≠y"},
    {"x<>0", "x≠0"},
    {"to", "→|->"},
    {"Rectangular", "R|RECT"},
    {"Polar", "P|POL"},
    {"H.MS", "HMS"},
    {"sqr", "x²|x^2"},
    {"LSTx", "LASTx"},
    {"D%", "Δ%"},
    {"HYP-1", "HYP⁻¹"},
    {"SIN-1", "SIN⁻¹|ASIN"},
    {"COS-1", "COS⁻¹|ACOS"},
    {"TAN-1", "TAN⁻¹|ATAN"},
    {"GRD", "GRAD"},
    {"y^,r", "ŷ,r"},
    {"clear", "CL|CLR"},
    {"x!", "n!"},
};

// Spellings of a whole step that are no combination of its words.
struct StepSpelling {
    std::string_view Keycodes;
    std::string_view Spellings;
};

constexpr StepSpelling StepSpellings[] = {
    {"43 0", "x̄|MEAN"},           {"42 22 23", "SINH"},         {"42 22 24", "COSH"},
    {"42 22 25", "TANH"},         {"43 22 23", "ASINH|SINH⁻¹"}, {"43 22 24", "ACOSH|COSH⁻¹"},
    {"43 22 25", "ATANH|TANH⁻¹"}, {"42 23", "x⇄(i)|x↔(i)"},     {"42 4", "x⇄I|x↔I"},
};

// The parts of text between separators, empty ones included.
std::vector<std::string_view> Parts(std::string_view text, char separator) {
    // Keeps empty parts: "a||b" gives a, an empty part and b, and text without the separator gives
    // itself alone.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::vector<std::string_view> Alternatives(std::string_view list) {
    return Parts(list, '|');
}

std::vector<std::string_view> SpellingsOfWord(std::string_view word) {
    std::vector<std::string_view> spellings{word};
    for (const auto& entry : WordSpellings) {
        if (entry.Word != word) continue;
        for (const auto alternative : Alternatives(entry.Spellings)) spellings.push_back(alternative);
    }
    return spellings;
}

// Splits at spaces only and drops the empty parts that runs of spaces leave.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (const std::string_view part : Parts(text, ' '))
        if (!part.empty()) words.push_back(part);
    return words;
}

// The keys of every combination of the words' spellings.
std::vector<std::string> CombinedKeys(const std::vector<std::string_view>& words) {
    // Starts from one empty key and multiplies by each word's spelling count: "f to H.MS" gives 1
    // × 3 × 2 = 6 keys, from "FTOH.MS" to "F->HMS".
    std::vector<std::string> keys{""};
    for (const auto word : words) {
        std::vector<std::string> longer;
        for (const auto spelling : SpellingsOfWord(word)) {
            for (const auto& key : keys) longer.push_back(key + MnemonicKey(spelling));
        }
        keys = std::move(longer);
    }
    return keys;
}

std::vector<std::string> OtherKeys(const MnemonicRow& row) {
    std::vector<std::string_view> words = Words(row.Text);
    std::vector<std::string> keys = CombinedKeys(words);
    // Only when another word remains, so "g LN" also yields "LN".
    if (words.size() > 1 && (words.front() == "f" || words.front() == "g")) {
        words.erase(words.begin());
        for (auto& key : CombinedKeys(words)) keys.push_back(std::move(key));
    }
    for (const auto& step : StepSpellings) {
        if (step.Keycodes != row.Keycodes) continue;
        for (const auto spelling : Alternatives(step.Spellings)) keys.push_back(MnemonicKey(spelling));
    }
    return keys;
}

using SpellingMap = std::unordered_map<std::string, std::string_view>;

// The program window's own mnemonics always mean their step; another spelling that two
// steps share means neither.
SpellingMap BuildSpellings() {
    SpellingMap spellings;
    for (const auto& row : MnemonicRows()) spellings.emplace(MnemonicKey(row.Text), row.Keycodes);
    // Snapshot taken before derived keys go in, so the check below can still tell canonical keys
    // apart.
    const SpellingMap canonical = spellings;
    std::set<std::string> ambiguous;
    for (const auto& row : MnemonicRows()) {
        for (auto& key : OtherKeys(row)) {
            if (canonical.contains(key)) continue;
            const auto [entry, added] = spellings.emplace(key, row.Keycodes);
            // A key that the same step produced twice is no conflict; only a different step marks
            // it ambiguous.
            if (!added && entry->second != row.Keycodes) ambiguous.insert(key);
        }
    }
    // Erased after every row is processed, because removing inside the loop would let a later row
    // claim the key again.
    for (const auto& key : ambiguous) spellings.erase(key);
    return spellings;
}

}  // namespace

// Only blanks and tabs are removed and only a–z are folded, so "f LBL a" and "FLBLA" give the same
// key while "√x" keeps its bytes.
std::string MnemonicKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' || c == '\t') continue;
        key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return key;
}

std::string_view KeycodesOfMnemonic(std::string_view text) {
    // The returned views point into the static rows of MnemonicRows and so outlive the call.
    static const SpellingMap spellings = BuildSpellings();
    const auto found = spellings.find(MnemonicKey(text));
    return found != spellings.end() ? found->second : std::string_view();
}

}  // namespace oskel
