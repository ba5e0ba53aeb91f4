#pragma once

#include <span>

namespace oskel {

// The parts of a seven-segment digit in the order of DigitState's bits, then the point and
// the comma tail.
enum class SegmentPart { A, B, C, D, E, F, G, Point, Tail };
inline constexpr int SegmentPartCount = 9;

struct OutlinePoint {
    double X;
    double Y;
};

// Outline of a part in the digit's own 27 x 39 coordinates, slanted like a real LCD's: a
// polygon that every front end fills the same way.
std::span<const OutlinePoint> SegmentOutlinePoints(SegmentPart part);

}  // namespace oskel
