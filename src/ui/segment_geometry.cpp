/*
 * Turns the core's outline points for each segment part into Qt polygons once, at first use, and
 * gives a part's centre as the mean of its outline points.
 */
#include "ui/segment_geometry.h"

#include <array>
#include <cstddef>

namespace oskel::ui {

namespace {

std::array<QPolygonF, SegmentPartCount> MakeOutlines() {
    std::array<QPolygonF, SegmentPartCount> outlines;
    for (std::size_t i = 0; i < outlines.size(); ++i)
        for (const OutlinePoint& p : oskel::SegmentOutlinePoints(static_cast<SegmentPart>(i)))
            outlines[i] << QPointF(p.X, p.Y);
    return outlines;
}

}  // namespace

const QPolygonF& SegmentOutline(SegmentPart part) {
    // The polygons are built at the first call, and later calls return the same ones.
    static const auto outlines = MakeOutlines();
    return outlines[static_cast<std::size_t>(part)];
}

QPointF SegmentCentre(SegmentPart part) {
    const QPolygonF& outline = SegmentOutline(part);
    QPointF sum;
    for (QPointF p : outline) sum += p;
    return sum / static_cast<qreal>(outline.size());
}

}  // namespace oskel::ui
