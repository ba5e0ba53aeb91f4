#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "ui/key_painter.h"
#include "ui/zoom.h"

namespace oskel::ui {

// The keyboard frame "Frame21", 444 x 209 at 100 %: the 39 keys of the calculator painted
// from the keyboard table, in three pictures (unshifted, f highlighted, g highlighted). A key
// clicks like a button: it fires when the left button is released over the key it went down on.
class TFrame2 : public QWidget {
    Q_OBJECT

public:
    explicit TFrame2(QWidget* parent = nullptr);

    // Selects the picture: unshifted, f highlighted or g highlighted (f wins if both).
    void ShowShiftPicture(bool fShift, bool gShift);

    // Paints the keyboard at zoom percent (one of ZoomPercents) and takes that size.
    void SetZoom(int percent);

    // The keycode of the key at a point of the frame; -1 where there is no key.
    int KeycodeAt(QPoint position) const;
    // The key's place in the frame; an empty rectangle for an unknown keycode.
    QRect KeyRect(int keycode) const;

    // Presses a key as a click would (f and g have signals of their own); unknown keycodes
    // are ignored.
    void PressKey(int keycode);

    QSize sizeHint() const override;

signals:
    void tb1Click(int keycode);  // every key but f and g
    void tb8Click();             // f
    void tb12Click();            // g

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    const QPixmap& Picture(ShiftPicture picture);
    // A key, up or down, and what lies round it, and where it goes.
    QPixmap KeyPicture(const KeyDescription& key, bool down);
    QRect PressedArea(int keycode) const;
    void SetPressedShown(bool shown);

    ShiftPicture Shown = ShiftPicture::Unshifted;
    // The three pictures, each painted once for the zoom and device pixel ratio it was made for.
    struct KeyboardPicture {
        QPixmap Pixmap;
        int Zoom = 0;
    };
    std::array<KeyboardPicture, 3> Pictures;
    int Zoom = NormalZoom;
    int PressedKeycode = -1;    // the key the left button went down on
    bool PressedShown = false;  // whether the pointer is still over it
};

}  // namespace oskel::ui
