#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

class QWidget;

namespace oskel::ui {

// Pulls a window onto an edge it is moved near: the screen's edges, or the edges of another
// window (the inspector windows snap to the calculator). The snap happens once the window
// has come to rest, so that it does not fight the window manager's move loop.
class WindowMagnet : public QObject {
public:
    // A magnet on window: to the screen's edges when target is null, else to target's edges.
    WindowMagnet(QWidget& window, int distance, const QWidget* target = nullptr);

    // Where a frame goes: onto the area's edges within distance (inside the area).
    static QPoint SnappedToArea(const QRect& frame, const QRect& area, int distance);
    // Where a frame goes: against the target's outer edges within distance, and aligned with
    // its sides when it lies against its top or bottom (or the reverse).
    static QPoint SnappedToWindow(const QRect& frame, const QRect& target, int distance);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Snap();

    QWidget& Window;
    QPointer<const QWidget> Target;
    int Distance;
    QTimer Settle;
    bool Moving = false;  // our own moves are no user's
};

}  // namespace oskel::ui
