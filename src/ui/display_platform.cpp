#include "ui/display_platform.h"

#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace oskel::ui {

namespace {

// A message Qt gave while the display was being opened, kept until it is known whether one
// could be; its context is copied, as a plugin that failed may be unloaded.
struct HeldMessage {
    QtMsgType Type;
    QByteArray File;
    int Line;
    QByteArray Function;
    QByteArray Category;
    QString Text;
};

const char* OrNull(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

QByteArray FatalMessage;
QtMessageHandler QtsHandler = nullptr;
bool HoldMessages = false;
QList<HeldMessage> Held;

void EndPlainlyOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (HoldMessages)
            Held.append({type, context.file, context.line, context.function, context.category, text});
        else
            QtsHandler(type, context, text);
        return;
    }
    // Qt's lines before its fatal one only say, less plainly, that no display could be opened.
    Held.clear();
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

FatalErrorsEndPlainly::FatalErrorsEndPlainly(const QString& message, QtsWarnings warnings) {
    FatalMessage = message.toLocal8Bit();
    HoldMessages = warnings == QtsWarnings::HeldUntilOpened;
    QtsHandler = qInstallMessageHandler(EndPlainlyOnFatal);
}

FatalErrorsEndPlainly::~FatalErrorsEndPlainly() {
    qInstallMessageHandler(QtsHandler);
    // A display was opened after all: what Qt said on the way is printed as ever.
    for (const HeldMessage& message : std::as_const(Held))
        QtsHandler(message.Type,
                   QMessageLogContext(OrNull(message.File), message.Line, OrNull(message.Function),
                                      OrNull(message.Category)),
                   message.Text);
    Held.clear();
    HoldMessages = false;
}

}  // namespace oskel::ui
