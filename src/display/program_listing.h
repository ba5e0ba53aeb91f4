#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace oskel {

// A program listing: the program as people read, share and type it, one step a line.
//
//     # Oskel program: loop.prg
//     001  42 21 11    f LBL A
//     002  44 1        STO 1
//
// Reading takes a keycode string (also as the step display shows it, "42.21.11"), a spelling
// of the step (src/display/key_vocabulary.cpp), or both, each after a step number or not.

// The listing of program lines: a first comment line naming the program, then each step's
// number, keycode string and mnemonic in aligned columns, every line ended by "\n".
std::string ProgramListing(const std::vector<std::string>& lines, std::string_view programName);

// What reading a listing gave: the program lines, or why it was refused.
struct ListingReading {
    std::vector<std::string> Lines;
    std::size_t FailureLine = 0;  // 1-based; 0 when no line is at fault
    std::string Failure;          // why, with the line's text

    bool Failed() const { return !Failure.empty(); }
};

// Why a listing without a single step is refused: it would only wipe the program.
inline constexpr std::string_view NoStepFailure = "The listing holds no program step.";

// Reads a listing, whose lines end with LF, CR or CRLF. Blank lines and text from "#" on are
// ignored ("RAN#" keeps its "#"); a step number, with or without its dash, must be the next
// step's. A line that is no step, or whose spelling may mean two steps, refuses the whole
// listing, and so does a listing without steps.
ListingReading ReadListing(std::string_view text);

}  // namespace oskel
