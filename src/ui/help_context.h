#pragma once

#include <QPoint>

class QWidget;

namespace oskel::ui {

class TFrame2;

// The help context of the place of the calculator window at a screen point, for F1: 1000 + the
// keycode over a key, 1011 over the display (it shares the √x key's topic), 0 anywhere else.
int HelpContextAt(const TFrame2& keyboard, const QWidget& display, QPoint globalPosition);

}  // namespace oskel::ui
