#include "ui/display_platform.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace oskel::ui {

namespace {

QByteArray FatalMessage;
QtMessageHandler QtsHandler = nullptr;

void EndPlainlyOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        QtsHandler(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s\n", FatalMessage.constData());
    std::fflush(stderr);
    // Nothing of the calculator exists yet: there is nothing to save or to tidy up.
    std::_Exit(EXIT_FAILURE);
}

QString Quoted(const QString& display, const char* variable) {
    return QStringLiteral("\"%1\" (%2)").arg(display, QLatin1String(variable));
}

}  // namespace

QByteArray PreferredPlatform(const DisplaySession& session) {
    if (session.PlatformChosen || !session.Wayland) return {};
    // Each falls back to the other, should its server refuse the connection.
    return session.X11 ? QByteArrayLiteral("xcb;wayland") : QByteArrayLiteral("wayland;xcb");
}

QString NoDisplayMessage(const DisplaySession& session, const QString& x11Display,
                         const QString& waylandDisplay) {
    if (session.PlatformChosen)
        return QStringLiteral(
            "oskel: Qt could not start the platform chosen with QT_QPA_PLATFORM or -platform "
            "(its messages above say why).");
    QString tried;
    if (!x11Display.isEmpty()) tried = Quoted(x11Display, "DISPLAY");
    if (!waylandDisplay.isEmpty())
        tried += (tried.isEmpty() ? QString() : QStringLiteral(" or ")) +
                 Quoted(waylandDisplay, "WAYLAND_DISPLAY");
    const QString problem = tried.isEmpty() ? QStringLiteral(
                                                  "no display to show the calculator on: neither DISPLAY nor "
                                                  "WAYLAND_DISPLAY is set")
                                            : QStringLiteral("cannot open the display %1").arg(tried);
    return QStringLiteral(
               "oskel: %1. Start it in a desktop session; in a terminal, oskel-cli runs the "
               "calculator without a display.")
        .arg(problem);
}

FatalErrorsEndPlainly::FatalErrorsEndPlainly(const QString& message) {
    FatalMessage = message.toLocal8Bit();
    QtsHandler = qInstallMessageHandler(EndPlainlyOnFatal);
}

FatalErrorsEndPlainly::~FatalErrorsEndPlainly() {
    qInstallMessageHandler(QtsHandler);
}

}  // namespace oskel::ui
