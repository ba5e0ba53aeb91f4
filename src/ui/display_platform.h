#pragma once

#include <QByteArray>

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

}  // namespace oskel::ui
