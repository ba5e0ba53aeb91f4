/*
 * Read may get blocks cut anywhere, even inside a CRLF or a line. Line and the two flags carry the
 * unfinished state between calls, EndLine moves each finished line into the bounded deque, and
 * Finish flushes a last line that has no line end.
 */
#include "display/tape_line_reader.h"

#include <algorithm>

#include "display/outside_text.h"

namespace oskel {

namespace {

constexpr std::string_view CutMark = "\xE2\x80\xA6";

}  // namespace

void TapeLineReader::Read(std::string_view block) {
    while (!block.empty()) {
        // An LF that opens this block, right after a CR that ended the previous one, completes
        // that CRLF.
        if (AfterCarriageReturn && block.front() == '\n') block.remove_prefix(1);
        AfterCarriageReturn = false;
        const std::size_t end = std::min(block.find_first_of("\r\n"), block.size());
        if (!LineCut) {
            // At most one byte past the limit is taken, enough to detect a cut; after a cut the
            // rest of the line is dropped up to its end.
            Line.append(block.substr(0, std::min(end, MostLineBytes + 1 - Line.size())));
            if (Line.size() > MostLineBytes) {
                Line.resize(CharacterBoundary(Line, MostLineBytes));
                Line += CutMark;
                LineCut = true;
            }
        }
        if (end == block.size()) return;
        AfterCarriageReturn = block[end] == '\r';
        EndLine();
        block.remove_prefix(end + 1);
    }
}

std::deque<std::string> TapeLineReader::Finish() && {
    if (!Line.empty() || LineCut) EndLine();
    return std::move(Lines);
}

void TapeLineReader::EndLine() {
    // When the deque is full the oldest line goes first.
    if (Lines.size() >= MostLines) Lines.pop_front();
    Lines.emplace_back(Line);  // a copy as long as the line, where Line keeps its room
    Line.clear();
    LineCut = false;
}

}  // namespace oskel
