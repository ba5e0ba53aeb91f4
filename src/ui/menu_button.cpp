/*
 * Paints and drives the menu button. The widget keeps a hover flag and a zoom percent, takes its
 * size from sizeHint at that zoom, and draws a fixed picture in 100 % units that is scaled by the
 * zoom. Mouse presses and accessibility actions both go through Press, which emits Pressed.
 */
#include "ui/menu_button.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/lcd_colours.h"
#include "ui/menu_button_accessible.h"

namespace oskel::ui {

MenuButton::MenuButton(QWidget* parent) : QWidget(parent) {
    // Each new button installs the accessible interface; the header allows repeated calls.
    InstallMenuButtonAccessibility();
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Menu"));
}

void MenuButton::SetZoom(int percent) {
    // An unchanged zoom skips the resize and the repaint.
    if (percent == Zoom) return;
    Zoom = percent;
    // This must come after Zoom is set, because sizeHint reads Zoom.
    setFixedSize(sizeHint());
    update();
}

void MenuButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are in 100 % units (44 x 44); the scale brings them to the zoomed
    // widget size.
    painter.scale(ZoomScale(Zoom), ZoomScale(Zoom));
    // The half-pixel inset puts the 1-pixel bevel lines on pixel centres, so antialiasing does not
    // blur them over two pixels.
    const QRectF outer = QRectF(0, 0, 44, 44).adjusted(0.5, 0.5, -0.5, -0.5);

    // Lowered bevel: dark upper left, light lower right.
    painter.setPen(QPen(ToQColor(FaceColours::MenuSeatShadow), 1));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(QPen(ToQColor(FaceColours::EngravedLight), 1));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());

    // The 40 x 40 picture at (2, 2): a dark rounded plate with three menu lines.
    const QRectF plate(2, 2, 40, 40);
    QLinearGradient face(plate.topLeft(), plate.bottomLeft());
    // The hover flag from enterEvent and leaveEvent picks the lighter or darker gradient ends.
    face.setColorAt(0, ToQColor(Hovered ? FaceColours::MenuPlateTopHovered : FaceColours::MenuPlateTop));
    face.setColorAt(1,
                    ToQColor(Hovered ? FaceColours::MenuPlateBottomHovered : FaceColours::MenuPlateBottom));
    QPainterPath plateShape;
    plateShape.addRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter.fillPath(plateShape, face);
    painter.setPen(QPen(ToQColor(FaceColours::MenuPlateBorder), 1));
    painter.drawPath(plateShape);

    painter.setPen(QPen(ToQColor(FaceColours::MenuLines), 3, Qt::SolidLine, Qt::RoundCap));
    // The plate spans x 2..42, so lines from 12 to 32 at y 14, 22 and 30 are centred on it at 22.
    for (const int y : {14, 22, 30}) painter.drawLine(QPointF(12, y), QPointF(32, y));
}

void MenuButton::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from being passed on to the parent widget.
    event->accept();
    Press();
}

void MenuButton::enterEvent(QEnterEvent*) {
    Hovered = true;
    update();
}

void MenuButton::leaveEvent(QEvent*) {
    Hovered = false;
    update();
}

}  // namespace oskel::ui
