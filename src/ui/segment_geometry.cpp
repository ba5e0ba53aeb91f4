#include "ui/segment_geometry.h"

#include <QLineF>
#include <array>
#include <cmath>

namespace oskel::ui {

namespace {

// The upright glyph box; the slant below leans it to the right.
constexpr qreal Left = 5.5;
constexpr qreal Right = 18.5;
constexpr qreal Top = 4.5;
constexpr qreal Middle = 18.5;
constexpr qreal Bottom = 32.5;
constexpr qreal Thickness = 3.2;
constexpr qreal Gap = 0.7;     // between the ends of two bars that meet
constexpr qreal Slant = 0.09;  // horizontal shift per pixel of height

QPointF Slanted(QPointF p) {
    return {p.x() + (Middle - p.y()) * Slant, p.y()};
}

// A bar along the line from one corner of the glyph box to another, with pointed ends.
QPolygonF Bar(QPointF from, QPointF to) {
    const QPointF along = (to - from) / QLineF(from, to).length();
    const QPointF across(-along.y(), along.x());
    const qreal half = Thickness / 2;
    const QPointF start = from + along * Gap;
    const QPointF end = to - along * Gap;
    QPolygonF bar;
    for (QPointF p : {start, start + along * half + across * half, end - along * half + across * half, end,
                      end - along * half - across * half, start + along * half - across * half})
        bar << Slanted(p);
    return bar;
}

QPolygonF Quad(QPointF centre, qreal halfWidth, qreal halfHeight) {
    QPolygonF quad;
    for (QPointF corner : {QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1)})
        quad << Slanted(centre + QPointF(corner.x() * halfWidth, corner.y() * halfHeight));
    return quad;
}

// The comma tail: a short stroke from under the point down and to the left.
QPolygonF Tail() {
    const QPointF top = Slanted({Right + 4.5, Bottom + 1.9});
    const QPointF bottom = Slanted({Right + 2.7, Bottom + 5.9});
    const QPointF width(1.1, 0);
    return QPolygonF({top - width, top + width, bottom + width * 0.5, bottom - width * 0.5});
}

struct BarEnds {
    QPointF From;
    QPointF To;
};

// Segments A..G as bars between the corners of the glyph box.
const std::array<BarEnds, 7> Bars = {{
    {{Left, Top}, {Right, Top}},         // A
    {{Right, Top}, {Right, Middle}},     // B
    {{Right, Middle}, {Right, Bottom}},  // C
    {{Left, Bottom}, {Right, Bottom}},   // D
    {{Left, Middle}, {Left, Bottom}},    // E
    {{Left, Top}, {Left, Middle}},       // F
    {{Left, Middle}, {Right, Middle}},   // G
}};

const QPointF PointCentre{Right + 4.3, Bottom};

std::array<QPolygonF, SegmentPartCount> MakeOutlines() {
    std::array<QPolygonF, SegmentPartCount> outlines;
    for (std::size_t i = 0; i < Bars.size(); ++i) outlines[i] = Bar(Bars[i].From, Bars[i].To);
    outlines[static_cast<std::size_t>(SegmentPart::Point)] = Quad(PointCentre, 1.7, 1.7);
    outlines[static_cast<std::size_t>(SegmentPart::Tail)] = Tail();
    return outlines;
}

}  // namespace

const QPolygonF& SegmentOutline(SegmentPart part) {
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
