/*
 * Maps a screen point to an F1 help context, testing the keyboard before the display.
 */
#include "ui/help_context.h"

#include <QWidget>

#include "ui/help_window.h"
#include "ui/t_frame2.h"

namespace oskel::ui {

namespace {
constexpr int DisplayContext = HelpWindow::KeyContextBase + 11;
}

int HelpContextAt(const TFrame2& keyboard, const QWidget& display, QPoint globalPosition) {
    const QPoint onKeyboard = keyboard.mapFromGlobal(globalPosition);
    if (keyboard.rect().contains(onKeyboard)) {
        // A negative keycode means the point lies between keys, so the display test runs next.
        const int keycode = keyboard.KeycodeAt(onKeyboard);
        if (keycode >= 0) return HelpWindow::KeyContextBase + keycode;
    }
    if (display.rect().contains(display.mapFromGlobal(globalPosition))) return DisplayContext;
    return 0;
}

}  // namespace oskel::ui
