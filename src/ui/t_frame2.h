#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

namespace oskel::ui {

// The keyboard frame "Frame21", 444 x 209: the 39 keys of the calculator painted from the
// keyboard table, in three pictures (unshifted, f highlighted, g highlighted).
class TFrame2 : public QWidget {
    Q_OBJECT

public:
    explicit TFrame2(QWidget* parent = nullptr);

    // Selects the picture: unshifted, f highlighted or g highlighted (f wins if both).
    void ShowShiftPicture(bool fShift, bool gShift);

    // The keycode of the key at a point of the frame; -1 where there is no key.
    int KeycodeAt(QPoint position) const;
    // The key's place in the frame; an empty rectangle for an unknown keycode.
    QRect KeyRect(int keycode) const;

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
    enum class Picture { Unshifted, FHighlighted, GHighlighted };

    // Presses a key as a click would: the f and g keys have signals of their own.
    void EmitKey(int keycode);

    Picture Shown = Picture::Unshifted;
    int PressedKeycode = -1;
};

}  // namespace oskel::ui
