#pragma once

#include <QWidget>

#include "ui/zoom.h"

namespace oskel::ui {

// The menu button "Panel1", 44 x 44 at 100 %: a lowered bevel round a 40 x 40 picture. Any mouse
// button pressed on it asks for the menu; screen readers know it as "Menu".
class MenuButton : public QWidget {
    Q_OBJECT

public:
    explicit MenuButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return Zoomed(QSize(44, 44), Zoom); }
    // Paints the button at zoom percent and takes that size.
    void SetZoom(int percent);

    // What a press of any mouse button does; assistive technology presses it too.
    void Press() { emit Pressed(); }

signals:
    void Pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool Hovered = false;
    int Zoom = NormalZoom;
};

}  // namespace oskel::ui
