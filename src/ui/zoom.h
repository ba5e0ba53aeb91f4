#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <array>
#include <string_view>

namespace oskel::ui {

// The sizes the calculator can be shown at, in per cent of its own 459 x 289 pixels.
inline constexpr std::array<int, 6> ZoomPercents = {100, 125, 150, 200, 250, 300};
inline constexpr int NormalZoom = 100;

// The key of the main window's section in "Oskel.ini" that keeps the zoom.
inline constexpr const char* ZoomKey = "Zoom";

// The zoom steps away from percent in the list, stopping at either end; a percent not in
// the list counts as 100.
int SteppedZoom(int percent, int steps);

// A stored zoom ("150"); anything that is not one of the list gives 100.
int ZoomFromText(std::string_view text);

// A length, a size or a place of the calculator at 100 %, at zoom percent, rounded to
// whole pixels.
int Zoomed(int length, int percent);
QPoint Zoomed(QPoint place, int percent);
QSize Zoomed(QSize size, int percent);
QRect Zoomed(const QRect& rect, int percent);

// The scale a painter takes to paint 100 % coordinates at zoom percent.
inline qreal ZoomScale(int percent) {
    return percent / 100.0;
}

}  // namespace oskel::ui
