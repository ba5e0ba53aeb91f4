/*
 * Builds program mode's step texts. Families expands into the list of keycode strings, and
 * StepDisplayText turns one keycode string into a text of six positions. Tokens merges radix keys
 * into the code after them, and Joined with Positions chooses between the blank-separated and the
 * point-separated form. ProgramLineDisplayText serves those texts from a map it builds on first
 * use, and StepNumber pads step numbers.
 */
#include "display/step_display_table.h"

#include <unordered_map>

namespace oskel {
namespace {

// A run of keycode strings: the prefix followed by each number from First to Last.
struct Family {
    // The keycodes before the number, each followed by a blank, or empty for a step of one key.
    std::string_view Prefix;
    int First;
    int Last;
};

// The order of the entries, and of the numbers within each entry, fixes the order of
// ProgramKeycodeStrings, and other tables are listed in that order, so moving an entry shifts
// every index after it.
constexpr Family Families[] = {
    {"", 11, 16},        {"", 7, 10},         {"", 21, 21},        {"22 ", 0, 9},       {"22 ", 11, 15},
    {"22 ", 25, 25},     {"", 23, 26},        {"", 4, 6},          {"", 20, 20},        {"", 31, 31},
    {"32 ", 1, 9},       {"32 ", 11, 15},     {"32 ", 0, 0},       {"32 ", 25, 25},     {"", 33, 34},
    {"", 36, 36},        {"", 1, 3},          {"", 30, 30},        {"44 ", 0, 9},       {"44 48 ", 0, 9},
    {"44 ", 24, 25},     {"44 10 ", 0, 9},    {"44 10 48 ", 0, 9}, {"44 10 ", 24, 25},  {"44 30 ", 0, 9},
    {"44 30 48 ", 0, 9}, {"44 30 ", 24, 25},  {"44 40 ", 0, 9},    {"44 40 48 ", 0, 9}, {"44 40 ", 24, 25},
    {"44 20 ", 0, 9},    {"44 20 48 ", 0, 9}, {"44 20 ", 24, 25},  {"44 ", 36, 36},     {"45 ", 0, 9},
    {"45 48 ", 0, 9},    {"45 ", 24, 25},     {"45 ", 49, 49},     {"", 0, 0},          {"", 48, 49},
    {"", 40, 40},        {"42 ", 16, 16},     {"42 7 ", 0, 9},     {"42 8 ", 0, 9},     {"42 9 ", 0, 9},
    {"42 ", 10, 10},     {"42 21 ", 11, 15},  {"42 21 ", 0, 9},    {"42 22 ", 23, 25},  {"42 ", 23, 26},
    {"42 ", 4, 6},       {"42 ", 20, 20},     {"42 ", 31, 32},     {"42 ", 34, 34},     {"42 ", 36, 36},
    {"42 ", 1, 3},       {"42 ", 30, 30},     {"42 ", 44, 44},     {"42 ", 0, 0},       {"42 ", 48, 49},
    {"42 ", 40, 40},     {"43 ", 11, 16},     {"43 ", 7, 10},      {"43 22 ", 23, 25},  {"43 ", 23, 26},
    {"43 4 ", 0, 9},     {"43 5 ", 0, 9},     {"43 6 ", 0, 9},     {"43 ", 20, 20},     {"43 ", 32, 36},
    {"43 ", 1, 3},       {"43 ", 30, 30},     {"43 ", 44, 44},     {"43 ", 0, 0},       {"43 ", 48, 49},
    {"43 ", 40, 40},
};

std::vector<std::string> BuildKeycodeStrings() {
    std::vector<std::string> strings;
    for (const auto& family : Families) {
        for (int number = family.First; number <= family.Last; ++number) {
            // For example {"44 10 ", 0, 9} gives "44 10 0" through "44 10 9".
            strings.push_back(std::string(family.Prefix) + std::to_string(number));
        }
    }
    return strings;
}

std::vector<std::string> Tokens(std::string_view keycodes) {
    std::vector<std::string> codes;
    for (std::size_t start = 0; start < keycodes.size();) {
        // find gives npos after the last code and min clamps that to the size; runs of blanks give
        // empty codes, which are skipped.
        const auto end = std::min(keycodes.find(' ', start), keycodes.size());
        if (end > start) codes.emplace_back(keycodes.substr(start, end - start));
        start = end + 1;
    }
    // A radix key between two keycodes joins the one after it: "48 3" reads ".3".
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Only a 48 with a code on both sides merges, so a leading or trailing 48 stays its own
        // token.
        if (codes[i] == "48" && i > 0 && i + 1 < codes.size()) {
            tokens.push_back("." + codes[++i]);
        } else {
            tokens.push_back(codes[i]);
        }
    }
    return tokens;
}

std::string Joined(const std::vector<std::string>& tokens, char separator) {
    std::string text;
    for (const auto& token : tokens) {
        if (!text.empty()) text += separator;
        text += token;
    }
    return text;
}

// The digit positions a text takes: its points light the digit before them.
std::size_t Positions(std::string_view text) {
    std::size_t positions = 0;
    for (const char c : text) positions += c == '.' ? 0 : 1;
    return positions;
}

}  // namespace

const std::vector<std::string>& ProgramKeycodeStrings() {
    static const std::vector<std::string> strings = BuildKeycodeStrings();
    return strings;
}

std::string StepDisplayText(std::string_view keycodes) {
    std::vector<std::string> tokens = Tokens(keycodes);
    std::string text = Joined(tokens, ' ');
    // The blank-separated form is used when it fits in six characters: "44 48 0" joins to "44 .0",
    // five characters, padded to " 44 .0". An empty keycode string returns here, so back() below
    // always has a token.
    if (text.size() <= 6) return std::string(6 - text.size(), ' ') + text;
    // Too long with blanks: the keycodes sit on the points of the digits before them.
    std::string& last = tokens.back();
    // For "42 21 11" the blank form has eight characters, and its last token already fills two
    // positions, giving "42.21.11". A one-digit last token such as "1" gets a blank first, so "42
    // 21 1" gives "42.21. 1".
    if (Positions(last) < 2) last.insert(0, 2 - Positions(last), ' ');
    return Joined(tokens, '.');
}

std::string StepNumber(int step) {
    std::string digits = std::to_string(step);
    // 7 gives "007", and numbers of three or more digits stay as they are.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

std::string ProgramLineDisplayText(std::string_view line) {
    // Built once from every keycode string, so later calls cost one hash lookup; a line missing
    // from the map is returned unchanged.
    static const std::unordered_map<std::string, std::string> texts = [] {
        std::unordered_map<std::string, std::string> map;
        for (const auto& keycodes : ProgramKeycodeStrings()) map.emplace(keycodes, StepDisplayText(keycodes));
        return map;
    }();
    const auto found = texts.find(std::string(line));
    return found != texts.end() ? found->second : std::string(line);
}

}  // namespace oskel
