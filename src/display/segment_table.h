#pragma once

#include <cstdint>

namespace oskel {

// The seven segments of a digit as bits of DigitState::Segments.
enum Segment : std::uint8_t {
    SegA = 1 << 0,  // top bar
    SegB = 1 << 1,  // upper right
    SegC = 1 << 2,  // lower right
    SegD = 1 << 3,  // bottom bar
    SegE = 1 << 4,  // lower left
    SegF = 1 << 5,  // upper left
    SegG = 1 << 6,  // middle bar
};

// The segments that light for a character; none for a character without a glyph.
// Letters are matched by case: "E" has a glyph, "e" has none.
std::uint8_t SegmentsOf(char c);

}  // namespace oskel
