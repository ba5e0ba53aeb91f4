#pragma once

#include <QScreen>
#include <QSizeF>
#include <QStyle>
#include <QWidget>

#include "ui/zoom.h"

namespace oskel::ui {

// Room for a window manager's frame, whether the window has one yet or not: the style's border
// on either side, and its caption twice over (room for a panel besides).
inline QSize FrameRoom(const QWidget& window) {
    return {2 * window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth),
            2 * window.style()->pixelMetric(QStyle::PM_TitleBarHeight)};
}

// A window's size in the calculator's units: the size it was given at one zoom, shown at any
// other. Kept apart from the size shown, so that neither a zoom's minimum nor its rounding
// stays once the zoom goes back.
class ZoomedSize {
public:
    // The window's size at percent, when it is no longer the one last shown: the user's or
    // the placement file's. Asked before the zoom changes.
    void Note(const QWidget& window, int percent) {
        if (window.size() != LastShown) At100 = QSizeF(window.size()) / ZoomScale(percent);
    }
    // Resizes the window to its size at percent, within its screen and at least what its
    // layout needs; nothing while it has no size of its own yet.
    void Show(QWidget& window, int percent) {
        if (At100.isEmpty()) return;
        QSize size = (At100 * ZoomScale(percent)).toSize();
        if (const QScreen* screen = window.screen())
            size = size.boundedTo(screen->availableGeometry().size() - FrameRoom(window));
        Fit(window, size.expandedTo(window.minimumSizeHint()));
    }
    // Resizes the window to the room it is placed in; not a size of its own, so that the next
    // zoom starts again from that.
    void Fit(QWidget& window, QSize size) {
        window.resize(size);
        LastShown = window.size();
    }

private:
    QSizeF At100;
    QSize LastShown;
};

}  // namespace oskel::ui
