#include "ui/t_digit.h"

#include <QPainter>

namespace oskel::ui {

TDigit::TDigit(QWidget* parent) : QWidget(parent) {
    setFixedSize(27, 39);
}

void TDigit::SetState(const DigitState& state) {
    if (state == Current) return;
    Current = state;
    update();
}

QSize TDigit::sizeHint() const {
    return {27, 39};
}

void TDigit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(146, 162, 131));
}

}  // namespace oskel::ui
