#pragma once

#include <QStringList>
#include <initializer_list>

#include "engine/calculator.h"
#include "ui/qt_host.h"

namespace oskel::ui::testing {

// A calculator on the desktop host, started without a state file; message boxes are
// collected instead of shown.
struct QtCalculator {
    QtCalculator() {
        Host.MessageBoxOverride = [this](const QString& text) { Messages << text; };
        Calc.FormShow();
    }

    void Press(std::initializer_list<int> keycodes) {
        for (const int keycode : keycodes) Calc.Click(keycode);
    }

    QtHost Host;
    Calculator Calc{Host};
    QStringList Messages;
};

}  // namespace oskel::ui::testing
