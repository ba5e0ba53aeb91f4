#include "display/segment_outline.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace oskel {

namespace {

// The upright glyph box; the slant below leans it to the right.
constexpr double Left = 5.5;
constexpr double Right = 18.5;
constexpr double Top = 4.5;
constexpr double Middle = 18.5;
constexpr double Bottom = 32.5;
constexpr double Thickness = 3.2;
constexpr double Gap = 0.7;     // between the ends of two bars that meet
constexpr double Slant = 0.09;  // horizontal shift per pixel of height

OutlinePoint operator+(OutlinePoint a, OutlinePoint b) {
    return {a.X + b.X, a.Y + b.Y};
}
OutlinePoint operator-(OutlinePoint a, OutlinePoint b) {
    return {a.X - b.X, a.Y - b.Y};
}
OutlinePoint operator*(OutlinePoint a, double factor) {
    return {a.X * factor, a.Y * factor};
}

OutlinePoint Slanted(OutlinePoint p) {
    return {p.X + (Middle - p.Y) * Slant, p.Y};
}

using Outline = std::vector<OutlinePoint>;

// A bar along the line from one corner of the glyph box to another, with pointed ends.
Outline Bar(OutlinePoint from, OutlinePoint to) {
    const OutlinePoint span = to - from;
    const OutlinePoint along = span * (1 / std::hypot(span.X, span.Y));
    const OutlinePoint across{-along.Y, along.X};
    const double half = Thickness / 2;
    const OutlinePoint start = from + along * Gap;
    const OutlinePoint end = to - along * Gap;
    Outline bar;
    for (OutlinePoint p : {start, start + along * half + across * half, end - along * half + across * half,
                           end, end - along * half - across * half, start + along * half - across * half})
        bar.push_back(Slanted(p));
    return bar;
}

Outline Quad(OutlinePoint centre, double halfWidth, double halfHeight) {
    Outline quad;
    for (OutlinePoint corner :
         {OutlinePoint{-1, -1}, OutlinePoint{1, -1}, OutlinePoint{1, 1}, OutlinePoint{-1, 1}})
        quad.push_back(Slanted(centre + OutlinePoint{corner.X * halfWidth, corner.Y * halfHeight}));
    return quad;
}

// The comma tail: a short stroke from under the point down and to the left.
Outline Tail() {
    const OutlinePoint top = Slanted({Right + 4.5, Bottom + 1.9});
    const OutlinePoint bottom = Slanted({Right + 2.7, Bottom + 5.9});
    const OutlinePoint width{1.1, 0};
    return {top - width, top + width, bottom + width * 0.5, bottom - width * 0.5};
}

struct BarEnds {
    OutlinePoint From;
    OutlinePoint To;
};

// Segments A..G as bars between the corners of the glyph box.
constexpr std::array<BarEnds, 7> Bars = {{
    {{Left, Top}, {Right, Top}},         // A
    {{Right, Top}, {Right, Middle}},     // B
    {{Right, Middle}, {Right, Bottom}},  // C
    {{Left, Bottom}, {Right, Bottom}},   // D
    {{Left, Middle}, {Left, Bottom}},    // E
    {{Left, Top}, {Left, Middle}},       // F
    {{Left, Middle}, {Right, Middle}},   // G
}};

constexpr OutlinePoint PointCentre{Right + 4.3, Bottom};

std::array<Outline, SegmentPartCount> MakeOutlines() {
    std::array<Outline, SegmentPartCount> outlines;
    for (std::size_t i = 0; i < Bars.size(); ++i) outlines[i] = Bar(Bars[i].From, Bars[i].To);
    outlines[static_cast<std::size_t>(SegmentPart::Point)] = Quad(PointCentre, 1.7, 1.7);
    outlines[static_cast<std::size_t>(SegmentPart::Tail)] = Tail();
    return outlines;
}

}  // namespace

std::span<const OutlinePoint> SegmentOutlinePoints(SegmentPart part) {
    static const auto outlines = MakeOutlines();
    return outlines[static_cast<std::size_t>(part)];
}

}  // namespace oskel
