#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace oskel {

// The paper tape of a printing calculator: the lines printed so far, oldest first. Once it
// holds MostLines the oldest line goes for each new one.
class PaperTape {
public:
    static constexpr std::size_t MostLines = 10'000;
    // The tape's width in characters: keys are printed flush right within it.
    static constexpr std::size_t Width = 24;

    void Print(std::string line);
    void Clear();
    // Takes the lines of a saved tape in place of its own (the last MostLines).
    void Restore(std::deque<std::string> lines);
    // The same for a saved tape's whole text, read as TapeLineReader reads it.
    void Restore(std::string_view text);

    const std::deque<std::string>& Lines() const { return PrintedLines; }
    // Every line followed by "\n": what Copy, Save as and the tape file hold.
    std::string Text() const;

    // Whether lines were printed or cleared since the last MarkSaved.
    bool Changed() const { return Unsaved; }
    void MarkSaved() { Unsaved = false; }

private:
    std::deque<std::string> PrintedLines;
    bool Unsaved = false;
};

// A key line: the number keyed before the key (may be empty) on the left, the key's
// mnemonic flush right.
std::string TapeKeyLine(std::string_view number, std::string_view mnemonic);
// A result line: X as the display shows it, marked.
std::string TapeResultLine(std::string_view number);

}  // namespace oskel
