/*
 * Maps between keycode strings and the words a user may type for a key. KeySpellings joins the
 * printed label, fetched from the keyboard by PrintedLabel, with the "|"-separated alternatives of
 * the matching Rows entry. KeyName picks the first ASCII spelling, and KeyOfName inverts the
 * spellings of each unshifted key into a map keyed by SpellingKey. SpellingWords underlies both
 * the normalization and the parsing of keycodes.
 */
#include "display/key_vocabulary.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "engine/keyboard.h"

namespace oskel {
namespace {

// The printed label of each key comes from the keyboard and is not repeated here. A key's
// first ASCII spelling is its name in the command line's help.
// clang-format off
constexpr VocabularyRow Rows[] = {
    {"11", "SQRT|√"},           {"12", "E^X|EXP"},         {"13", "10^X"},
    {"14", "Y^X"},              {"10", "/|DIV"},           {"20", "*|MUL"},
    {"30", "-|SUB"},            {"40", "ADD"},             {"31", "RS"},
    {"33", "RDN|Rv"},           {"34", "X<>Y|SWAP|x><y|x<->y|x↔y"},
    {"35", "BACKSPACE|BSP|<-"}, {"36", "ENTER↑|ENT|ENT↑"}, {"48", ",|RADIX"},
    {"49", "SIGMA+|S+"},

    {"42 16", "PI"},                         {"42 10", "x<=y"},
    {"42 23", "x><(i)|x<->(i)|x↔(i)"},       {"42 24", "(i)= RCL (i)"},
    {"42 25", "I = RCL I"},                  {"42 26", "to Rectangular|->R|to R"},
    {"42 4", "x><I|x<->I|x↔I"},              {"42 32", "clear S|CL Σ|CLR Σ|CLEAR SIGMA"},
    {"42 34", "clear REG|CL REG|CLR REG"},   {"42 2", "to H.MS|->H.MS|→HMS|->HMS"},
    {"42 3", "to RAD|->RAD"},                {"42 30", "x<>y|x!=y"},
    {"42 0", "n!"},                          {"42 48", "y^,r"},

    {"43 11", "sqr|x^2"},                    {"43 15", "D%"},
    {"43 9", "GRAD"},                        {"43 22", "HYP-1"},
    {"43 23", "SIN-1|ASIN"},                 {"43 24", "COS-1|ACOS"},
    {"43 25", "TAN-1|ATAN"},                 {"43 26", "to Polar|->P|to P"},
    {"43 33", "RUp|R^"},                     {"43 36", "LASTx"},
    {"43 2", "to H|->H"},                    {"43 3", "to DEG|->DEG"},
    {"43 30", "x<>0|x!=0"},                  {"43 0", "MEAN x|MEAN"},
    {"43 49", "S-|Σ-"},

    {"42 22 23", "SINH"},                    {"42 22 24", "COSH"},
    {"42 22 25", "TANH"},                    {"43 22 23", "ASINH|SINH⁻¹"},
    {"43 22 24", "ACOSH|COSH⁻¹"},            {"43 22 25", "ATANH|TANH⁻¹"},
};
// clang-format on

constexpr std::string_view Blanks = " \t\r\v\f";
// The keys whose f labels are the labels A … E.
constexpr int LabelKeys[] = {11, 12, 13, 14, 15};

// Folds only a–z; every other byte, including each byte of a UTF-8 sequence such as "√", passes
// through unchanged.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The printed label of "k", "42 k" or "43 k"; empty for any other keycodes.
std::string_view PrintedLabel(std::string_view keycodes) {
    // Splitting on blanks makes "42\t30" and " 42 30 " read like "42 30"; a three-word step such
    // as "42 22 23" gets no label.
    const std::vector<std::string_view> codes = SpellingWords(keycodes);
    if (codes.empty() || codes.size() > 2) return {};
    int keycode = -1;
    const std::string_view last = codes.back();
    // The last word must be consumed whole by from_chars, so "3x" gives no label rather than key
    // 3.
    if (std::from_chars(last.data(), last.data() + last.size(), keycode).ptr != last.data() + last.size())
        return {};
    const KeyDescription* key = FindKey(keycode);
    if (key == nullptr) return {};
    if (codes.size() == 1) return key->Face;
    if (codes.front() == "42") return key->FLabel;
    if (codes.front() == "43") return key->GLabel;
    return {};
}

// Splits at "|" and skips empty parts: "A||B" adds A and B, and an empty list adds nothing. After
// the last part, start becomes list.size() + 1, which ends the loop.
void AddAlternatives(std::vector<std::string_view>& spellings, std::string_view list) {
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find('|', start), list.size());
        if (end > start) spellings.push_back(list.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::span<const VocabularyRow> VocabularyRows() {
    return Rows;
}

// Runs of Blanks count as one separator and produce no empty words, so "  42\t30 " gives "42" and
// "30", and blank text gives no words.
std::vector<std::string_view> SpellingWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = text.find_first_not_of(Blanks);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(Blanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Blanks, end);
    }
    return words;
}

// Any run of blanks becomes one space: " sin  h" gives "SIN H", which differs from "SINH".
std::string SpellingKey(std::string_view text) {
    std::string key;
    for (const std::string_view word : SpellingWords(text)) {
        if (!key.empty()) key += ' ';
        std::transform(word.begin(), word.end(), std::back_inserter(key), Upper);
    }
    return key;
}

// The row is found by exact string comparison, so "42  30" still gets its label through
// PrintedLabel's word split but none of the row's spellings. A label that also appears in the row
// is listed twice.
std::vector<std::string_view> KeySpellings(std::string_view keycodes) {
    std::vector<std::string_view> spellings;
    const std::string_view label = PrintedLabel(keycodes);
    if (!label.empty()) spellings.push_back(label);
    const auto row = std::find_if(std::begin(Rows), std::end(Rows), [&](const VocabularyRow& candidate) {
        return candidate.Keycodes == keycodes;
    });
    if (row != std::end(Rows)) AddAlternatives(spellings, row->Spellings);
    return spellings;
}

// A spelling counts as ASCII when each byte is below 0x80, so a non-ASCII printed label yields to
// a row spelling such as "SQRT". With no ASCII spelling the first one is returned, and an unknown
// key gives an empty view.
std::string_view KeyName(int keycode) {
    const std::vector<std::string_view> spellings = KeySpellings(std::to_string(keycode));
    const auto ascii = std::find_if(spellings.begin(), spellings.end(), [](std::string_view spelling) {
        return std::all_of(spelling.begin(), spelling.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    });
    if (ascii != spellings.end()) return *ascii;
    return spellings.empty() ? std::string_view() : spellings.front();
}

// Exactly one byte is accepted, upper-cased, and compared with the f labels of keys 11 … 15 in
// order. Only a one-character f label can match.
std::optional<int> LabelKey(std::string_view letter) {
    if (letter.size() != 1) return std::nullopt;
    for (const int keycode : LabelKeys) {
        const std::string_view label = FindKey(keycode)->FLabel;
        if (label.size() == 1 && label.front() == Upper(letter.front())) return keycode;
    }
    return std::nullopt;
}

std::optional<int> KeyOfName(std::string_view name) {
    // Built once, on the first call. emplace keeps the first key for a normalized spelling, so the
    // key earlier in Keyboard() wins. Shifted codes such as "42 16" are never entered.
    static const std::unordered_map<std::string, int> keys = [] {
        std::unordered_map<std::string, int> map;
        for (const KeyDescription& key : Keyboard()) {
            for (const auto spelling : KeySpellings(std::to_string(key.Keycode)))
                map.emplace(SpellingKey(spelling), key.Keycode);
        }
        return map;
    }();
    // Label letters are tried first, so "a" names its label key even if another key had the
    // spelling "A".
    if (const auto label = LabelKey(name)) return label;
    const auto found = keys.find(SpellingKey(name));
    if (found == keys.end()) return std::nullopt;
    return found->second;
}

}  // namespace oskel
