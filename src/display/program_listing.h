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
// Reading takes a keycode string, a mnemonic, or both, each after a step number or not.

// The listing of program lines: a first comment line naming the program, then each step's
// number, keycode string and mnemonic in aligned columns, every line ended by "\n".
std::string ProgramListing(const std::vector<std::string>& lines, std::string_view programName);

// What reading a listing gave: the program lines, or the first line that is no step.
struct ListingReading {
    std::vector<std::string> Lines;
    std::size_t FailureLine = 0;  // 1-based; 0 when the whole listing was read
    std::string Failure;          // why, with the line's text

    bool Failed() const { return FailureLine != 0; }
};

// Reads a listing. Blank lines and text from "#" on are ignored ("RAN#" keeps its "#");
// a step number, with or without its dash, must be the next step's. A line that is none
// of these refuses the whole listing.
ListingReading ReadListing(std::string_view text);

}  // namespace oskel
