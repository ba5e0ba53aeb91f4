/*
 * Keeps every zoom on the ZoomPercents list: stepping moves along it and stops at its ends, and
 * text that is not exactly a listed number reads as NormalZoom. Zoomed scales lengths, points,
 * sizes and rectangles by ZoomScale, rounding to whole pixels.
 */
#include "ui/zoom.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "persistence/ini_file.h"

namespace oskel::ui {

namespace {

std::ptrdiff_t IndexOf(int percent) {
    const auto* found = std::find(ZoomPercents.begin(), ZoomPercents.end(), percent);
    // An unlisted percent counts as the first entry.
    return found == ZoomPercents.end() ? 0 : found - ZoomPercents.begin();
}

}  // namespace

int SteppedZoom(int percent, int steps) {
    const auto last = static_cast<std::ptrdiff_t>(ZoomPercents.size()) - 1;
    return ZoomPercents[static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(IndexOf(percent) + steps, 0, last))];
}

int ZoomFromText(std::string_view text) {
    text = IniFile::TrimmedValue(text);
    int percent = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), percent);
    // The whole trimmed text must be the number: a trailing character, an empty value or an
    // unlisted number gives NormalZoom.
    if (failure != std::errc() || end != text.data() + text.size()) return NormalZoom;
    return std::find(ZoomPercents.begin(), ZoomPercents.end(), percent) != ZoomPercents.end() ? percent
                                                                                              : NormalZoom;
}

int Zoomed(int length, int percent) {
    return static_cast<int>(std::lround(length * ZoomScale(percent)));
}

QPoint Zoomed(QPoint place, int percent) {
    return {Zoomed(place.x(), percent), Zoomed(place.y(), percent)};
}

QSize Zoomed(QSize size, int percent) {
    return {Zoomed(size.width(), percent), Zoomed(size.height(), percent)};
}

// The corners are zoomed, not the size, so that neighbours that touch at 100 % still touch.
QRect Zoomed(const QRect& rect, int percent) {
    // At a scale of 1.5, boxes at x 0 and 3, each 3 wide, get x 0 and 5 and widths 5 and 4, so
    // they still touch; scaling each width alone would give 5 and 5.
    const QPoint topLeft = Zoomed(rect.topLeft(), percent);
    const QPoint end = Zoomed(rect.topLeft() + QPoint(rect.width(), rect.height()), percent);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

}  // namespace oskel::ui
