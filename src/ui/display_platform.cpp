#include "ui/display_platform.h"

namespace oskel::ui {

QByteArray PreferredPlatform(const DisplaySession& session) {
    if (session.PlatformChosen || !session.Wayland) return {};
    // Each falls back to the other, should its server refuse the connection.
    return session.X11 ? QByteArrayLiteral("xcb;wayland") : QByteArrayLiteral("wayland;xcb");
}

}  // namespace oskel::ui
