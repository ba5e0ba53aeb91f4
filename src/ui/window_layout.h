#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace oskel::ui {

// Where the calculator and the windows around it go when its zoom or its screen changes:
// frames in, frames out, so that every case can be laid out in a table. An area is a
// screen's available area (without panels and docks).

// The largest zoom percent up to wanted at which a window of sizeAt100 at 100 % fits the
// area whole; 100 when none does.
int FittingZoom(int wanted, QSize sizeAt100, const QRect& area);

// The frame moved wholly into the area; its top left corner goes first where it is larger.
QRect InsideArea(QRect frame, const QRect& area);

// The area that holds most of the frame, else the nearest one; an empty rectangle when
// there is none.
QRect AreaHoldingMost(const QRect& frame, const QList<QRect>& areas);

// A window's frame once the calculator went from before to after and the window took
// newSize: beside an edge of the calculator it keeps its gap to that edge (a snapped
// window stays snapped); along an edge it keeps its place in the calculator's units.
QRect FollowingFrame(const QRect& frame, QSize newSize, const QRect& before, const QRect& after);

// The frame, within the area, moved off the calculator to the nearest side that has room;
// where no side has, it stays where it is.
QRect OffCalculator(const QRect& frame, const QRect& calculator, const QRect& area);

// An inspector window as the calculator changes: its frame before, its size after, and
// whether it shows (hidden ones are kept placed but do not take part in the group).
struct GroupWindow {
    QRect Before;
    QSize After;
    bool Shown = false;
};

struct GroupPlaces {
    QRect Calculator;
    QList<QRect> Windows;  // in the order they were given
};

// The calculator grown from its top left corner to calculatorSize and the windows following
// it, the shown ones brought onto the area together with it; then the calculator wholly on
// the area and every window too, none that moved over the calculator where a side has room.
GroupPlaces ArrangedGroup(const QRect& calculatorBefore, QSize calculatorSize,
                          const QList<GroupWindow>& windows, const QRect& area);

// Where a window of this size opens beside the calculator: on the side with more room,
// narrowed to that room when it leaves at least narrowest, and wholly on the area.
QRect BesideCalculator(QSize size, const QRect& calculator, const QRect& area, int gap, int narrowest);

}  // namespace oskel::ui
