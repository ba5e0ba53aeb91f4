#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace oskel {

// Splits a saved tape's text, given block by block, into the lines the tape keeps: CR, LF and
// CRLF end a line; a line longer than MostLineBytes keeps its head and ends in "…"; only the
// last `mostLines` are kept. So a tape file costs a bounded memory whatever it holds.
class TapeLineReader {
public:
    // Far wider than any line the calculator prints.
    static constexpr std::size_t MostLineBytes = 256;

    explicit TapeLineReader(std::size_t mostLines) : MostLines(mostLines) {}

    void Read(std::string_view block);
    // The lines read, with a last line that has no line end.
    std::deque<std::string> Finish() &&;

private:
    void EndLine();

    std::size_t MostLines;
    std::deque<std::string> Lines;
    std::string Line;
    bool LineCut = false;
    bool AfterCarriageReturn = false;  // an LF right after it ends no further line
};

}  // namespace oskel
