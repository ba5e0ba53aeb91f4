#pragma once

#include <QPointF>
#include <QPolygonF>

#include "display/segment_outline.h"

namespace oskel::ui {

using oskel::SegmentPart;
using oskel::SegmentPartCount;

// Outline of a part in the digit's own 27 x 39 coordinates (the core's, display/segment_outline.h).
const QPolygonF& SegmentOutline(SegmentPart part);

// A point well inside the part (the centre of its bar), for tests and hit checks.
QPointF SegmentCentre(SegmentPart part);

}  // namespace oskel::ui
