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
    return begin1 <= end2 + slack && begin2 <= end1 + slack;
}

bool Touching(const QRect& a, const QRect& b) {
    return a.adjusted(-1, -1, 1, 1).intersects(b);
}

bool MoveFrameTo(QWidget& window, const QPoint& topLeft) {
    if (topLeft == window.frameGeometry().topLeft()) return false;
    window.move(topLeft);
    return true;
}

}  // namespace

WindowMagnet::WindowMagnet(QWidget& window, int distance, const QWidget* target)
    : QObject(&window),
      Window(window),
      Target(target),
      Distance(distance),
      LastFrame(window.frameGeometry()) {
    Settle.setSingleShot(true);
    Settle.setInterval(SettleMilliseconds);
    connect(&Settle, &QTimer::timeout, this, &WindowMagnet::Snap);
    window.installEventFilter(this);
}

void WindowMagnet::Glue(QWidget& follower) {
    Followers.append(&follower);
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

bool WindowMagnet::SnapToScreenEdges(QWidget& window, int distance) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return false;
    return MoveFrameTo(window, SnappedToArea(window.frameGeometry(), screen->availableGeometry(), distance));
}

bool WindowMagnet::SnapToWindow(QWidget& tool, const QWidget& target, int distance) {
    return MoveFrameTo(tool, SnappedToWindow(tool.frameGeometry(), target.frameGeometry(), distance));
}

bool WindowMagnet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Window && event->type() == QEvent::Move) {
        const QRect frame = Window.frameGeometry();
        if (Window.isVisible()) {
            TakeFollowersAlong(LastFrame, frame);
            if (!Moving) Settle.start();
        }
        LastFrame = frame;
    }
    return QObject::eventFilter(watched, event);
}

void WindowMagnet::Snap() {
    if (!Window.isVisible() || Window.isMinimized() || Window.isMaximized()) return;
    Moving = true;
    if (Target != nullptr) {
        if (Target->isVisible()) SnapToWindow(Window, *Target, Distance);
    } else {
        SnapToScreenEdges(Window, Distance);
    }
    Moving = false;
}

void WindowMagnet::TakeFollowersAlong(const QRect& before, const QRect& after) {
    const QPoint shift = after.topLeft() - before.topLeft();
    if (shift.isNull() || !before.isValid()) return;
    for (const QPointer<QWidget>& follower : Followers) {
        if (follower != nullptr && follower->isVisible() && Touching(follower->frameGeometry(), before))
            follower->move(follower->frameGeometry().topLeft() + shift);
    }
}

}  // namespace oskel::ui
