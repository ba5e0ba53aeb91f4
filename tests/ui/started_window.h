#pragma once

#include <QStringList>
#include <QTest>
#include <initializer_list>

#include "display/screen_text.h"
#include "qt_calculator.h"
#include "ui/main_window.h"
#include "ui/t_frame2.h"

namespace oskel::ui {

// A started main window in a state folder of its own; message boxes and questions are
// collected (questions answered with QuitAnyway).
struct StartedWindow {
    explicit StartedWindow(const QString& stateDirectory, const QString& firstArgument = {},
                           bool trayAvailable = false)
        : Window(Settings(stateDirectory, firstArgument, trayAvailable)) {
        Window.GetHost().MessageBoxOverride = [this](const QString& text) { Boxes << text; };
        Window.GetHost().QuestionOverride = [this](const QString& question) {
            Boxes << question;
            return QuitAnyway;
        };
        Window.Start();
    }

    static MainWindowSettings Settings(const QString& stateDirectory, const QString& firstArgument,
                                       bool tray) {
        MainWindowSettings settings;
        settings.StateDirectory = stateDirectory;
        settings.FirstArgument = firstArgument;
        settings.TrayAvailable = tray;
        return settings;
    }

    const MachineState& State() const { return Window.GetCalc().State(); }
    double X() const { return State().Registers[0]; }
    QString DisplayText() const {
        return QString::fromStdString(ScreenText(Window.GetCalc().Screen())).trimmed();
    }
    // Clicks the keys in order, each once the waits of the one before have passed.
    void Press(std::initializer_list<int> keycodes) {
        for (const int keycode : keycodes) {
            Window.GetCalc().Click(keycode);
            LetWaitsPass();
        }
    }
    // A mouse click on the key's place on the keyboard, and its waits.
    void ClickKey(int keycode) {
        QTest::mouseClick(Window.Frame21, Qt::LeftButton, {}, Window.Frame21->KeyRect(keycode).center());
        LetWaitsPass();
    }
    void LetWaitsPass() { testing::LetWaitsPass(Window.GetCalc()); }

    TfrmMain Window;
    QStringList Boxes;
    bool QuitAnyway = false;
};

}  // namespace oskel::ui
