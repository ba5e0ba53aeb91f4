#pragma once

#include <QStringList>
#include <QTest>
#include <initializer_list>

#include "engine/calculator.h"
#include "ui/qt_host.h"

namespace oskel::ui::testing {

// Runs the event loop until the calculator's waits (a message, a pause, a preview) are over.
inline void LetWaitsPass(const CalculatorFace& calc) {
    for (int waited = 0; calc.Waiting() && waited < 10'000; waited += 5) QTest::qWait(5);
}

// A calculator on the desktop host, started without a state file; message boxes are
// collected instead of shown.
struct QtCalculator {
    QtCalculator() {
        Host.MessageBoxOverride = [this](const QString& text) { Messages << text; };
        Calc.FormShow();
    }

    // Clicks the keys in order, each once the waits of the one before have passed on the
    // host's timer, as a user watching would.
    void Press(std::initializer_list<int> keycodes) {
        for (const int keycode : keycodes) {
            Calc.Click(keycode);
            LetWaitsPass(Calc);
        }
    }

    QtHost Host;
    Calculator Calc{Host};
    QStringList Messages;
};

}  // namespace oskel::ui::testing
