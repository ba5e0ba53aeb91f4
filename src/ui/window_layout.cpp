/*
 * Pure rectangle arithmetic for placing the calculator and the windows around it, touching no
 * widget. InsideArea is the clamp the others end with. FollowingStart carries one axis of a window
 * across a change of the calculator's frame, and FollowingFrame applies it to both axes.
 * OffCalculator pushes a window to the nearest free side. ArrangedGroup chains these three for a
 * whole group, while FittingZoom and BesideCalculator size and place single windows.
 */
#include "ui/window_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "ui/zoom.h"

namespace oskel::ui {

namespace {

// A window overlapping the calculator's edge by less than the magnet's reach lies beside it.
constexpr int BesideSlack = 15;

// One axis of FollowingFrame: start and length before, the calculator's span before and after.
int FollowingStart(int start, int length, int newLength, int beforeStart, int beforeLength, int afterStart,
                   int afterLength) {
    const int beforeEnd = beforeStart + beforeLength;
    // Example: the calculator goes from 0, 200 long, to 0, 300 long. A window starting at 210 lies
    // beyond the far edge and moves to 310, keeping its gap of 10. One ending at -5 lies before
    // the near edge and still ends at -5, whatever its new length.
    if (start >= beforeEnd - BesideSlack) return afterStart + afterLength + (start - beforeEnd);
    if (start + length <= beforeStart + BesideSlack)
        return afterStart - (beforeStart - (start + length)) - newLength;
    // Along an edge, the offset scales: a window at 150 beside a calculator at 100, 200 long, that
    // grows to 300 long goes to 100 + 50 × 1.5 = 175. A zero-length calculator leaves the offset
    // unscaled.
    const double growth = beforeLength > 0 ? static_cast<double>(afterLength) / beforeLength : 1.0;
    return afterStart + static_cast<int>(std::lround((start - beforeStart) * growth));
}

long long SquaredDistance(QPoint from, QPoint to) {
    const long long dx = to.x() - from.x();
    const long long dy = to.y() - from.y();
    return dx * dx + dy * dy;
}

}  // namespace

int FittingZoom(int wanted, QSize sizeAt100, const QRect& area) {
    // SteppedZoom with no steps turns an unlisted wanted into the list's first entry. The loop
    // then walks the list from its end and returns the first percent not above wanted whose zoomed
    // size fits.
    wanted = SteppedZoom(wanted, 0);
    for (auto percent = ZoomPercents.rbegin(); percent != ZoomPercents.rend(); ++percent) {
        if (*percent > wanted) continue;
        const QSize size = Zoomed(sizeAt100, *percent);
        if (size.width() <= area.width() && size.height() <= area.height()) return *percent;
    }
    return NormalZoom;
}

QRect InsideArea(QRect frame, const QRect& area) {
    // Since right() is left + width - 1, area.right() + 1 - width is the last left that keeps the
    // frame inside. The outer max runs last, so a wider frame is pinned left: area 0..99 and a
    // frame 150 wide at 20 give min(20, -50), then 0.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    return frame;
}

// Strict comparisons keep the first area on ties. With no areas, both loops are skipped and a null
// QRect is returned.
QRect AreaHoldingMost(const QRect& frame, const QList<QRect>& areas) {
    QRect best;
    long long bestShare = 0;
    for (const QRect& area : areas) {
        const QRect common = area.intersected(frame);
        if (const long long share = 1LL * common.width() * common.height(); share > bestShare) {
            best = area;
            bestShare = share;
        }
    }
    if (bestShare > 0) return best;
    long long nearest = std::numeric_limits<long long>::max();
    for (const QRect& area : areas) {
        if (const long long distance = SquaredDistance(frame.center(), area.center()); distance < nearest) {
            best = area;
            nearest = distance;
        }
    }
    return best;
}

QRect FollowingFrame(const QRect& frame, QSize newSize, const QRect& before, const QRect& after) {
    const int left = FollowingStart(frame.left(), frame.width(), newSize.width(), before.left(),
                                    before.width(), after.left(), after.width());
    const int top = FollowingStart(frame.top(), frame.height(), newSize.height(), before.top(),
                                   before.height(), after.top(), after.height());
    return {QPoint(left, top), newSize};
}

QRect OffCalculator(const QRect& frame, const QRect& calculator, const QRect& area) {
    const QRect inside = InsideArea(frame, area);
    if (!inside.intersects(calculator)) return inside;
    const QPoint sides[] = {
        {calculator.right() + 1, inside.top()},
        {calculator.left() - inside.width(), inside.top()},
        {inside.left(), calculator.bottom() + 1},
        {inside.left(), calculator.top() - inside.height()},
    };
    QRect best = inside;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const QPoint& side : sides) {
        const QRect candidate = InsideArea(QRect(side, inside.size()), area);
        // InsideArea can push a candidate back onto the calculator, and leaves a frame larger than
        // the area overhanging it; both are skipped. If all four are skipped, the frame stays over
        // the calculator.
        if (candidate.intersects(calculator) || !area.contains(candidate)) continue;
        if (const long long distance = SquaredDistance(inside.topLeft(), candidate.topLeft());
            distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

GroupPlaces ArrangedGroup(const QRect& calculatorBefore, QSize calculatorSize,
                          const QList<GroupWindow>& windows, const QRect& area) {
    // group grows to the bounding rectangle of the calculator and every shown window, so hidden
    // windows follow but never push the group.
    GroupPlaces places{QRect(calculatorBefore.topLeft(), calculatorSize), {}};
    QRect group = places.Calculator;
    for (const GroupWindow& window : windows) {
        places.Windows.append(
            FollowingFrame(window.Before, window.After, calculatorBefore, places.Calculator));
        if (window.Shown) group |= places.Windows.constLast();
    }
    // The group moves as one onto the area, then the calculator as far as it must to be whole:
    // the windows keep their places relative to it.
    QPoint shift = InsideArea(group, area).topLeft() - group.topLeft();
    // The second shift is zero unless the group is larger than the area. In that case it moves the
    // calculator, and every window with it, until the calculator itself is whole.
    shift += InsideArea(places.Calculator.translated(shift), area).topLeft() -
             places.Calculator.translated(shift).topLeft();
    places.Calculator.translate(shift);
    // A window the change leaves where it was stays there, over the calculator or not: the user
    // put it there.
    for (qsizetype i = 0; i < places.Windows.size(); ++i) {
        QRect& frame = places.Windows[i];
        frame.translate(shift);
        frame = frame == windows[i].Before ? InsideArea(frame, area)
                                           : OffCalculator(frame, places.Calculator, area);
    }
    return places;
}

QRect BesideCalculator(QSize size, const QRect& calculator, const QRect& area, int gap, int narrowest) {
    const int roomRight = area.right() - calculator.right() - gap;
    const int roomLeft = calculator.left() - area.left() - gap;
    const bool right = roomRight >= roomLeft;
    int width = size.width();
    // The window shrinks only when the larger room is at least narrowest yet smaller than it: room
    // 412, width 500, narrowest 300 give 412.
    if (const int room = std::max(roomRight, roomLeft); room >= narrowest && room < width) width = room;
    width = std::min(width, area.width());
    const int height = std::min(size.height(), area.height());
    const QPoint wanted(right ? calculator.right() + 1 + gap : calculator.left() - gap - width,
                        calculator.top());
    return InsideArea(QRect(wanted, QSize(width, height)), area);
}

}  // namespace oskel::ui
