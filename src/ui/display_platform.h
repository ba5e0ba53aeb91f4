#pragma once

#include <QByteArray>
#include <QString>

namespace oskel::ui {

// What the session offers and whether the user already chose Qt's platform plugin
// (QT_QPA_PLATFORM or -platform).
struct DisplaySession {
    bool PlatformChosen = false;
    bool X11 = false;      // DISPLAY is set
    bool Wayland = false;  // WAYLAND_DISPLAY is set
};

// The value for QT_QPA_PLATFORM, or empty to leave Qt its own choice. A Wayland client cannot
// place its windows, and the calculator places, snaps and stacks its windows: where XWayland
// is there, it runs through it.
QByteArray PreferredPlatform(const DisplaySession& session);

// What the program says when Qt could not open a display, in place of its advice to reinstall
// the program: the displays it was given (the values of DISPLAY and WAYLAND_DISPLAY, empty
// when unset) or the user's choice of platform, and where the calculator runs without one.
QString NoDisplayMessage(const DisplaySession& session, const QString& x11Display,
                         const QString& waylandDisplay);

// While it lives, a fatal error from Qt (opening the display gives one when there is none)
// prints the message and ends the program with status 1, in place of Qt's abort and its
// core dump. Qt's warnings before it ("could not connect to display", "Could not load the Qt
// platform plugin") are either printed as they come, or held back and printed only when the
// display opened, so that a missing display is said in our one line.
class FatalErrorsEndPlainly {
public:
    enum class QtsWarnings { PrintedAtOnce, HeldUntilOpened };
    FatalErrorsEndPlainly(const QString& message, QtsWarnings warnings);
    ~FatalErrorsEndPlainly();
    FatalErrorsEndPlainly(const FatalErrorsEndPlainly&) = delete;
    FatalErrorsEndPlainly& operator=(const FatalErrorsEndPlainly&) = delete;
};

}  // namespace oskel::ui
