/*
 * Keeps a printing calculator's tape as a bounded deque of lines, dropping the oldest once
 * MostLines are held. A dirty flag tracks changes: printing and clearing set it, while restoring
 * and MarkSaved clear it. The two free functions format key and result lines for Print.
 */
#include "display/paper_tape.h"

#include <utility>

#include "display/tape_line_reader.h"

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

void PaperTape::Restore(std::deque<std::string> lines) {
    while (lines.size() > MostLines) lines.pop_front();
    PrintedLines = std::move(lines);
    // A restored tape matches what was saved, so it starts unchanged.
    Unsaved = false;
}

void PaperTape::Restore(std::string_view text) {
    TapeLineReader reader(MostLines);
    reader.Read(text);
    Restore(std::move(reader).Finish());
}

std::string PaperTape::Text() const {
    std::string text;
    for (const auto& line : PrintedLines) (text += line) += '\n';
    return text;
}

std::string TapeKeyLine(std::string_view number, std::string_view mnemonic) {
    std::string line(number);
    const std::size_t used = line.size() + mnemonic.size();
    // "12" with mnemonic "+" gets 21 blanks to fill the width of 24. A pair too wide for the tape
    // gets one blank between them, or none if the number is empty.
    line.append(used < PaperTape::Width ? PaperTape::Width - used : (number.empty() ? 0 : 1), ' ');
    line += mnemonic;
    return line;
}

std::string TapeResultLine(std::string_view number) {
    return std::string(number) + std::string(ResultMark);
}

}  // namespace oskel
