#include "display/program_listing.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <span>

#include "display/mnemonic_spellings.h"
#include "display/mnemonic_table.h"
#include "display/outside_text.h"
#include "display/step_display_table.h"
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

std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t start = text.find_first_not_of(Blanks);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(Blanks, start), text.size());
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Blanks, end);
    }
    return tokens;
}

// One or two digits, two without a leading zero, as the decoder reads a keycode.
bool IsKeycodeToken(std::string_view token) {
    if (token.empty() || token.size() > 2 || !std::ranges::all_of(token, IsDigit)) return false;
    return token.size() == 1 || token[0] != '0';
}

// The keycode string of tokens that are all keycodes and make a sequence the decoder takes.
std::optional<std::string> KeycodeString(std::span<const std::string_view> tokens) {
    if (tokens.empty() || !std::ranges::all_of(tokens, IsKeycodeToken)) return std::nullopt;
    std::string text(tokens.front());
    for (const auto token : tokens.subspan(1)) (text += ' ') += token;
    if (DecodeKeycodes(text, '.').Number < 0) return std::nullopt;
    return text;
}

std::optional<std::string> MnemonicKeycodes(std::span<const std::string_view> tokens) {
    if (tokens.empty()) return std::nullopt;
    std::string text;
    for (const auto token : tokens) text += token;
    const std::string_view keycodes = KeycodesOfMnemonic(text);
    if (keycodes.empty()) return std::nullopt;
    return std::string(keycodes);
}

// The step a line's text names: its keycodes, its mnemonic, or keycodes then a mnemonic
// that agree. Nothing when no reading works, or when two readings name different steps.
std::optional<std::string> StepOf(std::string_view text) {
    const std::vector<std::string_view> tokens = Tokens(text);
    const std::span<const std::string_view> all(tokens);
    std::optional<std::string> step;
    if (tokens.empty()) return step;
    // A keycode string has at most four keycodes: a long line costs no more than a short one.
    for (std::size_t split = 0; split <= std::min(tokens.size(), MostKeycodes); ++split) {
        const auto keycodes = KeycodeString(all.first(split));
        const auto named = MnemonicKeycodes(all.subspan(split));
        if ((split > 0 && !keycodes) || (split < tokens.size() && !named)) continue;
        if (keycodes && named && *keycodes != *named) continue;
        std::string found = keycodes ? *keycodes : *named;
        if (step && *step != found) return std::nullopt;
        step = std::move(found);
    }
    return step;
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

template <typename LineFunction>
void ForEachLine(std::string_view text, LineFunction function) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!function(text.substr(start, end - start))) return;
        start = end + 1;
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
    const auto refuse = [&](std::string why, std::string_view line) {
        reading.Lines.clear();
        reading.FailureLine = lineNumber;
        reading.Failure = "Line " + std::to_string(lineNumber) + ": " + why + ": " + Quoted(line);
        return false;
    };
    ForEachLine(text, [&](std::string_view line) {
        ++lineNumber;
        const std::string_view content = Trimmed(WithoutComment(line));
        if (content.empty()) return true;
        if (content.find('\0') != std::string_view::npos) return refuse("no program step", line);
        const NumberedLine numbered = SplitStepNumber(content);
        const std::size_t expected = reading.Lines.size() + 1;
        if (numbered.Step && *numbered.Step != expected)
            return refuse("step " + StepNumber(static_cast<int>(expected)) + " expected", line);
        if (reading.Lines.size() >= MostProgramLines) return refuse("program memory is full", line);
        std::optional<std::string> step = StepOf(numbered.Text);
        if (!step) return refuse("no program step", line);
        reading.Lines.push_back(std::move(*step));
        return true;
    });
    return reading;
}

}  // namespace oskel
