#include "ui/t_frame2.h"

#include <QMouseEvent>
#include <QPainter>

namespace oskel::ui {

TFrame2::TFrame2(QWidget* parent) : QWidget(parent) {
    setFixedSize(444, 209);
    setFocusPolicy(Qt::NoFocus);
}

void TFrame2::ShowShiftPicture(bool fShift, bool gShift) {
    Shown = fShift ? Picture::FHighlighted : gShift ? Picture::GHighlighted : Picture::Unshifted;
    update();
}

int TFrame2::KeycodeAt(QPoint) const {
    return -1;
}

QRect TFrame2::KeyRect(int) const {
    return {};
}

QSize TFrame2::sizeHint() const {
    return {444, 209};
}

void TFrame2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(40, 40, 42));
}

void TFrame2::mousePressEvent(QMouseEvent* event) {
    event->ignore();
}

void TFrame2::mouseMoveEvent(QMouseEvent* event) {
    event->ignore();
}

void TFrame2::mouseReleaseEvent(QMouseEvent* event) {
    event->ignore();
}

bool TFrame2::event(QEvent* event) {
    return QWidget::event(event);
}

void TFrame2::EmitKey(int keycode) {
    if (keycode == 42)
        emit tb8Click();
    else if (keycode == 43)
        emit tb12Click();
    else
        emit tb1Click(keycode);
}

}  // namespace oskel::ui
