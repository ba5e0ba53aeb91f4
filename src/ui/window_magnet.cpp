/*
 * Snaps a window onto nearby edges once a move has stopped. The magnet is a child of the window
 * and filters its events: every Move while shown restarts the single-shot Settle timer, so it
 * fires only 150 ms after the last one. Snap then moves the window where SnappedToWindow or
 * SnappedToArea says. Moving stays set across that move so that it does not restart the timer.
 */
#include "ui/window_magnet.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <initializer_list>

namespace oskel::ui {

namespace {

// The window has come to rest when it has not moved for this long.
constexpr int SettleMilliseconds = 150;

// The candidate nearest to current within distance, else current.
int Nearest(int current, std::initializer_list<int> candidates, int distance) {
    int best = current;
    // bestGap starts one past distance, so a candidate exactly distance away still counts, and
    // strict < keeps the first on ties. Example: current 105, candidates 100 and 300, distance 10
    // give 100.
    int bestGap = distance + 1;
    for (const int candidate : candidates) {
        if (const int gap = std::abs(candidate - current); gap < bestGap) {
            best = candidate;
            bestGap = gap;
        }
    }
    return best;
}

bool Overlap(int begin1, int end1, int begin2, int end2, int slack) {
    // Inclusive spans that overlap, touch, or come within slack of each other.
    return begin1 <= end2 + slack && begin2 <= end1 + slack;
}

void MoveFrameTo(QWidget& window, const QPoint& topLeft) {
    if (topLeft != window.frameGeometry().topLeft()) window.move(topLeft);
}

}  // namespace

WindowMagnet::WindowMagnet(QWidget& window, int distance, const QWidget* target)
    : QObject(&window), Window(window), Target(target), Distance(distance) {
    Settle.setSingleShot(true);
    Settle.setInterval(SettleMilliseconds);
    connect(&Settle, &QTimer::timeout, this, &WindowMagnet::Snap);
    window.installEventFilter(this);
}

QPoint WindowMagnet::SnappedToArea(const QRect& frame, const QRect& area, int distance) {
    const int x = Nearest(frame.left(), {area.left(), area.right() + 1 - frame.width()}, distance);
    const int y = Nearest(frame.top(), {area.top(), area.bottom() + 1 - frame.height()}, distance);
    return {x, y};
}

QPoint WindowMagnet::SnappedToWindow(const QRect& frame, const QRect& target, int distance) {
    int x = frame.left();
    int y = frame.top();
    if (Overlap(frame.top(), frame.bottom(), target.top(), target.bottom(), distance))
        x = Nearest(x, {target.left() - frame.width(), target.right() + 1}, distance);
    if (Overlap(frame.left(), frame.right(), target.left(), target.right(), distance))
        y = Nearest(y, {target.top() - frame.height(), target.bottom() + 1}, distance);
    // Lying against the top or bottom: line the sides up too, and the reverse.
    const bool aboveOrBelow = y == target.top() - frame.height() || y == target.bottom() + 1;
    const bool besides = x == target.left() - frame.width() || x == target.right() + 1;
    if (aboveOrBelow && !besides)
        x = Nearest(x, {target.left(), target.right() + 1 - frame.width()}, distance);
    if (besides && !aboveOrBelow)
        y = Nearest(y, {target.top(), target.bottom() + 1 - frame.height()}, distance);
    return {x, y};
}

bool WindowMagnet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Window && event->type() == QEvent::Move && Window.isVisible() && !Moving) Settle.start();
    return QObject::eventFilter(watched, event);
}

void WindowMagnet::Snap() {
    if (!Window.isVisible() || Window.isMinimized() || Window.isMaximized()) return;
    const QRect frame = Window.frameGeometry();
    Moving = true;
    // Once the target is destroyed, the QPointer reads null and the window snaps to its screen
    // instead.
    if (Target != nullptr) {
        if (Target->isVisible())
            MoveFrameTo(Window, SnappedToWindow(frame, Target->frameGeometry(), Distance));
    } else if (const QScreen* screen = Window.screen()) {
        MoveFrameTo(Window, SnappedToArea(frame, screen->availableGeometry(), Distance));
    }
    Moving = false;
}

}  // namespace oskel::ui
