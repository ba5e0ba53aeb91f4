// The desktop calculator.
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <cstdio>

#include "ui/app_paths.h"
#include "ui/command_line.h"
#include "ui/main_window.h"

namespace {

constexpr int UsageFailure = 2;

// The system's decimal separator, when it is one the calculator knows.
char SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.startsWith(u',') ? ',' : '.';
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oskel emulator"));
    QGuiApplication::setDesktopFileName(QStringLiteral("oskel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/oskel.svg")));
    // Hiding to the tray or closing an inspector window must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const oskel::ui::CommandLine commandLine = oskel::ui::ParseCommandLine(QApplication::arguments());
    if (commandLine.Result == oskel::ui::CommandLine::Outcome::Help) {
        std::fputs(qPrintable(commandLine.Message), stdout);
        return 0;
    }
    if (commandLine.Result == oskel::ui::CommandLine::Outcome::Error) {
        std::fprintf(stderr, "oskel: %s (try --help)\n", qPrintable(commandLine.Message));
        return UsageFailure;
    }

    oskel::ui::MainWindowSettings settings;
    settings.StateDirectory = oskel::ui::StateDirectory(commandLine.StateDirectory);
    settings.FirstArgument = commandLine.FirstArgument;
    settings.DecimalSeparator = SystemDecimalSeparator();

    oskel::ui::TfrmMain frmMain(settings);
    // The inspector windows (frmMem, frmRegisters, frmProgMem) and the About box are created
    // here, in this order, after the main window.

    QObject::connect(&frmMain, &oskel::ui::TfrmMain::Closed, &app, &QApplication::quit, Qt::QueuedConnection);
    frmMain.Start();
    return QApplication::exec();
}
