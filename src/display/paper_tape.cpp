#include "display/paper_tape.h"

#include <algorithm>

namespace oskel {

namespace {

constexpr std::string_view ResultMark = " ***";

}  // namespace

void PaperTape::Print(std::string line) {
    if (PrintedLines.size() >= MostLines) PrintedLines.pop_front();
    PrintedLines.push_back(std::move(line));
    Unsaved = true;
}

void PaperTape::Clear() {
    PrintedLines.clear();
    Unsaved = true;
}

void PaperTape::Restore(std::string_view text) {
    PrintedLines.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (PrintedLines.size() >= MostLines) PrintedLines.pop_front();
        PrintedLines.emplace_back(line);
        start = end + 1;
    }
    Unsaved = false;
}

std::string PaperTape::Text() const {
    std::string text;
    for (const auto& line : PrintedLines) (text += line) += '\n';
    return text;
}

std::string TapeKeyLine(std::string_view number, std::string_view mnemonic) {
    std::string line(number);
    const std::size_t used = line.size() + mnemonic.size();
    line.append(used < PaperTape::Width ? PaperTape::Width - used : (number.empty() ? 0 : 1), ' ');
    line += mnemonic;
    return line;
}

std::string TapeResultLine(std::string_view number) {
    return std::string(number) + std::string(ResultMark);
}

}  // namespace oskel
