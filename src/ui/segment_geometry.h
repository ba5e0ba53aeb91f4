#pragma once

#include <QPointF>
#include <QPolygonF>

namespace oskel::ui {

// The parts of a seven-segment digit in the order of DigitState's bits, then the point and
// the comma tail.
enum class SegmentPart { A, B, C, D, E, F, G, Point, Tail };
inline constexpr int SegmentPartCount = 9;

// Outline of a part in the digit's own 27 x 39 coordinates, slanted like a real LCD's.
const QPolygonF& SegmentOutline(SegmentPart part);

// A point well inside the part (the centre of its bar), for tests and hit checks.
QPointF SegmentCentre(SegmentPart part);

}  // namespace oskel::ui
