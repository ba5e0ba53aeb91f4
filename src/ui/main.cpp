// The desktop calculator.
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <optional>

#include "app_info.h"
#include "ui/app_icon.h"
#include "ui/app_paths.h"
#include "ui/command_line.h"
#include "ui/display_platform.h"
#include "ui/leftover_saves.h"
#include "ui/main_window.h"

namespace {

constexpr int UsageFailure = 2;

// The system's decimal separator, when it is one the calculator knows.
char SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.startsWith(u',') ? ',' : '.';
}

// Prints the usage or the complaint; the exit status when the program should end.
std::optional<int> Answered(const oskel::ui::CommandLine& commandLine) {
    using Outcome = oskel::ui::CommandLine::Outcome;
    if (commandLine.Result == Outcome::Help) {
        std::fputs(qPrintable(commandLine.Message), stdout);
        return 0;
    }
    if (commandLine.Result == Outcome::Error) {
        std::fprintf(stderr, "oskel: %s (try --help)\n", qPrintable(commandLine.Message));
        return UsageFailure;
    }
    return std::nullopt;
}

// In a Wayland session the calculator goes through XWayland where it can, unless the user chose.
void ChooseDisplayPlatform(const QStringList& rawArguments) {
    oskel::ui::DisplaySession session;
    session.PlatformChosen =
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || rawArguments.contains(QLatin1String("-platform"));
    session.X11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    session.Wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArray platform = oskel::ui::PreferredPlatform(session);
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i) rawArguments << QString::fromLocal8Bit(argv[i]);
    if (const auto status = Answered(oskel::ui::CheckBeforeQt(rawArguments))) return *status;
    ChooseDisplayPlatform(rawArguments);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oskel emulator"));
    QGuiApplication::setDesktopFileName(QLatin1String(oskel::ApplicationId));
    QApplication::setWindowIcon(oskel::ui::ApplicationIcon());
    // Hiding to the tray or closing an inspector window must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const oskel::ui::CommandLine commandLine = oskel::ui::ParseCommandLine(QApplication::arguments());
    if (const auto status = Answered(commandLine)) return *status;

    oskel::ui::MainWindowSettings settings;
    settings.StateDirectory = oskel::ui::StateDirectory(commandLine.StateDirectory);
    oskel::ui::RemoveLeftoverSaves(settings.StateDirectory);
    settings.FirstArgument = commandLine.FirstArgument;
    settings.DecimalSeparator = SystemDecimalSeparator();

    // The main window creates the inspector windows after itself.
    oskel::ui::TfrmMain frmMain(settings);

    QObject::connect(&frmMain, &oskel::ui::TfrmMain::Closed, &app, &QApplication::quit, Qt::QueuedConnection);
    frmMain.Start();
    return QApplication::exec();
}
