#include "ui/x11_window_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#if OSKEL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace oskel::ui {

#if OSKEL_HAVE_XCB

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t HintsFunctions = 1U << 0;
constexpr std::uint32_t HintsDecorations = 1U << 1;
constexpr std::uint32_t FunctionResize = 1U << 1;
constexpr std::uint32_t FunctionMove = 1U << 2;
constexpr std::uint32_t DecorationBorder = 1U << 1;
constexpr std::uint32_t DecorationResizeHandle = 1U << 2;
constexpr std::uint32_t DecorationTitle = 1U << 3;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace

void RequestFrameWithoutButtons(QWidget& window) {
    const auto* x11 =
        qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as an X11 application too, without a connection.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || window.windowHandle() == nullptr) return;
    const xcb_atom_t hintsAtom = Atom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::array<std::uint32_t, 5> hints{HintsFunctions | HintsDecorations, FunctionMove | FunctionResize,
                                             DecorationBorder | DecorationResizeHandle | DecorationTitle, 0,
                                             0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    // Openbox reads no buttons from those hints, only from the type: a toolbar gets a caption
    // but cannot be minimised or maximised. Managers that know no toolbars take the utility.
    const std::array<xcb_atom_t, 2> types{Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                          Atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
    const xcb_atom_t typeAtom = Atom(connection, "_NET_WM_WINDOW_TYPE");
    if (typeAtom != XCB_ATOM_NONE && types[0] != XCB_ATOM_NONE && types[1] != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, typeAtom, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(types.size()), types.data());
    xcb_flush(connection);
}

#else

void RequestFrameWithoutButtons(QWidget&) {}

#endif

}  // namespace oskel::ui
