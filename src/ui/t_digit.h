#pragma once

#include <QWidget>

#include "display/display_model.h"
#include "ui/zoom.h"

namespace oskel::ui {

// One seven-segment digit of the calculator's display, 27 x 39 pixels at 100 %, with its
// point and comma tail. It only paints the DigitState it is given; the core decides what is lit.
class TDigit : public QWidget {
public:
    explicit TDigit(QWidget* parent = nullptr);

    // Repaints only when the state changed.
    void SetState(const DigitState& state);
    const DigitState& State() const { return Current; }
    // Paints the digit at zoom percent and takes that size.
    void SetZoom(int percent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DigitState Current;
    int Zoom = NormalZoom;
};

}  // namespace oskel::ui
