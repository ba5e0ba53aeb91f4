#include "display/step_spellings.h"

#include <algorithm>
#include <unordered_map>

#include "display/key_vocabulary.h"
#include "display/mnemonic_table.h"

namespace oskel {
namespace {

using Choices = std::vector<std::string>;  // the spellings of one part of a step

// A step split into its parts: the shift word ("f", "g" or none), then the spellings of
// its key and of each operand in order.
struct StepParts {
    std::string_view Shift;
    std::vector<Choices> Parts;
};

Choices ChoicesOf(const std::vector<std::string_view>& spellings) {
    return Choices(spellings.begin(), spellings.end());
}

bool IsDigit(std::string_view code) {
    return code.size() == 1 && code[0] >= '0' && code[0] <= '9';
}

// Operands that are keys spelled as on their face: the arithmetic of STO and the functions
// after HYP; Σ+ after RCL.
bool IsFaceOperand(std::string_view code, bool trigonometric) {
    static constexpr std::string_view Faces[] = {"10", "20", "30", "40", "49"};
    return trigonometric || std::find(std::begin(Faces), std::end(Faces), code) != std::end(Faces);
}

// The operands of a step: digits, ".3" for the radix key and a digit, and the f labels of the
// keys that carry them otherwise (A … E, (i), I, RAN#).
std::vector<Choices> OperandParts(std::span<const std::string_view> codes, bool trigonometric) {
    std::vector<Choices> parts;
    for (std::size_t index = 0; index < codes.size(); ++index) {
        const std::string_view code = codes[index];
        if (IsFaceOperand(code, trigonometric)) {
            parts.push_back(ChoicesOf(KeySpellings(code)));
        } else if (code == "48" && index + 1 < codes.size()) {
            parts.push_back({"." + std::string(codes[++index])});
        } else if (IsDigit(code)) {
            parts.push_back({std::string(code)});
        } else {
            const std::vector<std::string_view> labels = KeySpellings("42 " + std::string(code));
            parts.push_back({labels.empty() ? std::string(code) : std::string(labels.front())});
        }
    }
    return parts;
}

StepParts SplitStep(std::string_view keycodes) {
    const std::vector<std::string_view> codes = SpellingWords(keycodes);
    StepParts step;
    if (codes.empty()) return step;
    std::size_t keyLength = 1;
    if (codes.size() >= 2 && (codes[0] == "42" || codes[0] == "43")) {
        step.Shift = KeySpellings(codes[0]).front();  // the f or g printed on the shift key
        keyLength = 2;
    }
    const std::string_view last = codes[keyLength - 1];
    const std::string_view key(codes.front().data(),
                               static_cast<std::size_t>(last.data() + last.size() - codes.front().data()));
    step.Parts.push_back(ChoicesOf(KeySpellings(key)));
    const bool trigonometric = keyLength == 2 && codes[1] == "22";
    for (auto& part : OperandParts(std::span(codes).subspan(keyLength), trigonometric))
        step.Parts.push_back(std::move(part));
    return step;
}

// Every combination of one spelling of each part, words separated by a blank.
Choices Combinations(const std::vector<Choices>& parts) {
    Choices texts{""};
    for (const Choices& part : parts) {
        Choices longer;
        for (const auto& text : texts) {
            for (const auto& choice : part) longer.push_back(text.empty() ? choice : text + ' ' + choice);
        }
        texts = std::move(longer);
    }
    return texts;
}

std::vector<StepSpelling> BuildSpellings() {
    std::vector<StepSpelling> spellings;
    for (const MnemonicRow& row : MnemonicRows()) {
        const std::string_view keycodes = row.Keycodes;
        spellings.push_back({row.Text, keycodes});
        const StepParts step = SplitStep(keycodes);
        for (auto& text : Combinations(step.Parts)) {
            if (!step.Shift.empty()) spellings.push_back({std::string(step.Shift) + ' ' + text, keycodes});
            spellings.push_back({std::move(text), keycodes});
        }
        // Names of a whole step ("SINH"), where the vocabulary has them.
        if (step.Parts.size() > 1) {
            for (const auto name : KeySpellings(keycodes)) spellings.push_back({std::string(name), keycodes});
        }
    }
    return spellings;
}

using SpellingMap = std::unordered_map<std::string, std::vector<std::string_view>>;

// The program window's mnemonics name their own step; any other spelling names every step
// that has it.
SpellingMap BuildMap() {
    SpellingMap steps;
    for (const StepSpelling& spelling : StepSpellings()) {
        std::vector<std::string_view>& named = steps[SpellingKey(spelling.Text)];
        if (std::find(named.begin(), named.end(), spelling.Keycodes) == named.end())
            named.push_back(spelling.Keycodes);
    }
    for (const MnemonicRow& row : MnemonicRows()) steps[SpellingKey(row.Text)] = {row.Keycodes};
    return steps;
}

}  // namespace

const std::vector<StepSpelling>& StepSpellings() {
    static const std::vector<StepSpelling> spellings = BuildSpellings();
    return spellings;
}

std::span<const std::string_view> StepsOfSpelling(std::string_view text) {
    static const SpellingMap steps = BuildMap();
    const auto found = steps.find(SpellingKey(text));
    if (found == steps.end()) return {};
    return found->second;
}

std::string StepLabel(std::string_view keycodes) {
    const StepParts step = SplitStep(keycodes);
    std::string label(step.Shift);
    for (const Choices& part : step.Parts) {
        if (part.empty()) continue;
        if (!label.empty()) label += ' ';
        label += part.front();
    }
    return label;
}

}  // namespace oskel
