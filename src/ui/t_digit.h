#pragma once

#include <QWidget>

#include "display/display_model.h"

namespace oskel::ui {

// One seven-segment digit of the calculator's display, 27 x 39 pixels, with its point and
// comma tail. It only paints the DigitState it is given; the core decides what is lit.
class TDigit : public QWidget {
public:
    explicit TDigit(QWidget* parent = nullptr);

    // Repaints only when the state changed.
    void SetState(const DigitState& state);
    const DigitState& State() const { return Current; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DigitState Current;
};

}  // namespace oskel::ui
