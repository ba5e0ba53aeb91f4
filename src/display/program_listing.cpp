#include "display/program_listing.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <span>

#include "display/key_vocabulary.h"
#include "display/mnemonic_table.h"
#include "display/outside_text.h"
#include "display/step_display_table.h"
#include "display/step_spellings.h"
#include "engine/keystroke_decoder.h"
#include "engine/machine_state.h"

namespace oskel {
namespace {

constexpr std::size_t MostKeycodes = 4;
constexpr std::size_t KeycodeColumnWidth = 10;  // "44 40 48 3", the longest keycode string
constexpr std::string_view ColumnGap = "  ";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t\r\v\f";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsRanSign(std::string_view text, std::size_t hash) {
    if (hash < 3) return false;
    std::string ran(text.substr(hash - 3, 3));
    for (char& c : ran) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return ran == "RAN";
}

// The line without its comment: "#" starts one, but for the "#" of RAN#.
std::string_view WithoutComment(std::string_view line) {
    for (std::size_t hash = line.find('#'); hash != std::string_view::npos; hash = line.find('#', hash + 1)) {
        if (!IsRanSign(line, hash)) return line.substr(0, hash);
    }
    return line;
}

// One or two digits, two without a leading zero, as the decoder reads a keycode.
bool IsKeycodeToken(std::string_view token) {
    if (token.empty() || token.size() > 2 || !std::all_of(token.begin(), token.end(), IsDigit)) return false;
    return token.size() == 1 || token[0] != '0';
}

// Adds the keycodes of a word as typed ("42") or as the step display shows them: points
// between keycodes ("42.21.11", "44.40."), and a leading point for the radix key (".3").
// False when the word is no keycode or makes more keycodes than a step has.
bool AppendKeycodes(std::string_view word, std::string& keycodes) {
    const auto append = [&](std::string_view code) {
        if (!keycodes.empty()) keycodes += ' ';
        keycodes += code;
        return static_cast<std::size_t>(std::count(keycodes.begin(), keycodes.end(), ' ')) < MostKeycodes;
    };
    if (word.starts_with('.')) {
        if (!append("48")) return false;
        word.remove_prefix(1);
        if (word.empty()) return true;
    }
    if (word.ends_with('.')) word.remove_suffix(1);
    for (std::size_t start = 0; start <= word.size();) {
        const std::size_t end = std::min(word.find('.', start), word.size());
        if (!IsKeycodeToken(word.substr(start, end - start)) || !append(word.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

// The keycode string of words that are all keycodes and make a sequence the decoder takes.
std::optional<std::string> KeycodeString(std::span<const std::string_view> words) {
    std::string text;
    for (const auto word : words) {
        if (!AppendKeycodes(word, text)) return std::nullopt;
    }
    if (text.empty() || DecodeKeycodes(text, '.').Number < 0) return std::nullopt;
    return text;
}

std::string Joined(std::span<const std::string_view> words) {
    std::string text;
    for (const auto word : words) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

// What a line's text names: one step, or the steps an ambiguous spelling may mean.
struct LineReading {
    std::optional<std::string> Step;
    std::span<const std::string_view> Ambiguous;
};

// The step a line's text names: its keycodes, its spelling, or keycodes then a spelling that
// names the same step. Nothing when no reading works, or when two readings name different steps.
LineReading StepOf(std::string_view text) {
    const std::vector<std::string_view> words = SpellingWords(text);
    const std::span<const std::string_view> all(words);
    LineReading reading;
    // A keycode string has at most four keycodes: a long line costs no more than a short one.
    for (std::size_t split = 0; split <= std::min(words.size(), MostKeycodes); ++split) {
        const auto keycodes = KeycodeString(all.first(split));
        if (split > 0 && !keycodes) continue;
        std::string found;
        if (split == words.size()) {
            if (!keycodes) continue;
            found = *keycodes;
        } else {
            const auto named = StepsOfSpelling(Joined(all.subspan(split)));
            if (keycodes) {
                if (std::find(named.begin(), named.end(), *keycodes) == named.end()) continue;
                found = *keycodes;
            } else if (named.size() == 1) {
                found = named.front();
            } else {
                reading.Ambiguous = named;
                continue;
            }
        }
        if (reading.Step && *reading.Step != found) return {};
        reading.Step = std::move(found);
    }
    if (reading.Step) reading.Ambiguous = {};
    return reading;
}

// "x⇄y (34) or f x≠y (42 30)"
std::string Alternatives(std::span<const std::string_view> steps) {
    std::string text;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        if (index > 0) text += index + 1 == steps.size() ? " or " : ", ";
        text += StepLabel(steps[index]) + " (" + std::string(steps[index]) + ")";
    }
    return text;
}

struct NumberedLine {
    std::optional<std::size_t> Step;
    std::string_view Text;
};

// "001-", "001- " or "001 " before the step: a number with its dash, or three digits or more
// (a keycode has at most two).
NumberedLine SplitStepNumber(std::string_view line) {
    const std::size_t digits = std::min(line.find_first_not_of("0123456789"), line.size());
    const bool dash = digits > 0 && digits < line.size() && line[digits] == '-';
    const bool blank =
        digits >= 3 && (digits == line.size() || Blanks.find(line[digits]) != std::string_view::npos);
    if (!dash && !blank) return {std::nullopt, line};
    std::size_t step = 0;
    // A number too large for any program is as far out of order as any other.
    if (std::from_chars(line.data(), line.data() + digits, step).ec != std::errc())
        step = std::numeric_limits<std::size_t>::max();
    return {step, line.substr(digits + (dash ? 1 : 0))};
}

// The line as the refusal shows it: escaped and cut as any text from outside.
std::string Quoted(std::string_view line) {
    return "\"" + ShownOutsideText(Trimmed(line)) + "\"";
}

// Calls function with each line, a line ended by LF, CR or CRLF, until it returns false.
template <typename LineFunction>
void ForEachLine(std::string_view text, LineFunction function) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (!function(text.substr(start, end - start))) return;
        start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    }
}

}  // namespace

std::string ProgramListing(const std::vector<std::string>& lines, std::string_view programName) {
    std::string text = "# Oskel program: " + std::string(programName) + "\n";
    const std::size_t stepWidth = StepNumber(static_cast<int>(lines.size())).size();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string number = StepNumber(static_cast<int>(index + 1));
        std::string line = std::string(stepWidth - number.size(), ' ') + number;
        const std::string_view keycodes = Trimmed(lines[index]);
        line += ColumnGap;
        line += keycodes;
        const std::string_view mnemonic = Trimmed(Mnemonic(keycodes));
        if (!mnemonic.empty()) {
            line.append(KeycodeColumnWidth - std::min(KeycodeColumnWidth, keycodes.size()), ' ');
            (line += ColumnGap) += mnemonic;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        (text += line) += '\n';
    }
    return text;
}

ListingReading ReadListing(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    ListingReading reading;
    std::size_t lineNumber = 0;
    const auto refuse = [&](std::string why) {
        reading.Lines.clear();
        reading.FailureLine = lineNumber;
        reading.Failure = "Line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    ForEachLine(text, [&](std::string_view line) {
        ++lineNumber;
        const std::string_view content = Trimmed(WithoutComment(line));
        if (content.empty()) return true;
        if (content.find('\0') != std::string_view::npos) return refuse("no program step: " + Quoted(line));
        const NumberedLine numbered = SplitStepNumber(content);
        const std::size_t expected = reading.Lines.size() + 1;
        if (numbered.Step && *numbered.Step != expected)
            return refuse("step " + StepNumber(static_cast<int>(expected)) + " expected: " + Quoted(line));
        if (reading.Lines.size() >= MostProgramLines)
            return refuse("program memory is full: " + Quoted(line));
        LineReading step = StepOf(numbered.Text);
        if (!step.Ambiguous.empty())
            return refuse(Quoted(numbered.Text) + " is ambiguous: " + Alternatives(step.Ambiguous));
        if (!step.Step) return refuse("no program step: " + Quoted(line));
        reading.Lines.push_back(std::move(*step.Step));
        return true;
    });
    if (!reading.Failed() && reading.Lines.empty()) reading.Failure = std::string(NoStepFailure);
    return reading;
}

}  // namespace oskel
