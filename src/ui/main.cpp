// The desktop calculator.
#include <QApplication>
#include <QLocale>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app_info.h"
#include "display/outside_text.h"
#include "ui/app_icon.h"
#include "ui/app_paths.h"
#include "ui/command_line.h"
#include "ui/display_platform.h"
#include "ui/first_place_slot.h"
#include "ui/leftover_saves.h"
#include "ui/main_window.h"
#include "ui/single_instance.h"
#include "ui/termination_signals.h"

namespace {

constexpr int UsageFailure = 2;
constexpr int NoAnswerFailure = 1;

// The window whose state is saved when Qt ends the program by exit(), as it does when the
// connection to the display breaks; null outside main's lifetime of the window.
oskel::ui::TfrmMain* WindowToSaveAtExit = nullptr;

void SaveStateAtExit() {
    if (WindowToSaveAtExit != nullptr) WindowToSaveAtExit->SaveStateForEmergency();
}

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
oskel::ui::DisplaySession ChooseDisplayPlatform(const QStringList& rawArguments) {
    oskel::ui::DisplaySession session;
    session.PlatformChosen =
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || rawArguments.contains(QLatin1String("-platform"));
    session.X11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    session.Wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArray platform = oskel::ui::PreferredPlatform(session);
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
    return session;
}

// Another calculator on the same state folder: it is shown instead, and this one ends.
std::optional<int> LeftToOther(oskel::ui::SingleInstance::Outcome outcome, const QString& stateDirectory) {
    using Outcome = oskel::ui::SingleInstance::Outcome;
    if (outcome == Outcome::ShownOther) return 0;
    if (outcome == Outcome::OtherSilent) {
        std::fprintf(stderr, "oskel: a calculator already uses %s but does not answer\n",
                     oskel::ShownOutsideText(stateDirectory.toStdString()).c_str());
        return NoAnswerFailure;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i) rawArguments << QString::fromLocal8Bit(argv[i]);
    if (const auto status = Answered(oskel::ui::CheckBeforeQt(rawArguments))) return *status;
    const oskel::ui::DisplaySession session = ChooseDisplayPlatform(rawArguments);

    // A platform the user chose explains its own failure; our message then points to it.
    using QtsWarnings = oskel::ui::FatalErrorsEndPlainly::QtsWarnings;
    std::optional<oskel::ui::FatalErrorsEndPlainly> withoutDisplay(
        std::in_place,
        oskel::ui::NoDisplayMessage(session, qEnvironmentVariable("DISPLAY"),
                                    qEnvironmentVariable("WAYLAND_DISPLAY")),
        session.PlatformChosen ? QtsWarnings::PrintedAtOnce : QtsWarnings::HeldUntilOpened);
    QApplication app(argc, argv);
    withoutDisplay.reset();
    // From here on a logout, kill or Ctrl-C waits in the event loop for the window to save.
    oskel::ui::TerminationSignals terminations;
    QApplication::setApplicationName(QStringLiteral("Oskel emulator"));
    QGuiApplication::setDesktopFileName(QLatin1String(oskel::ApplicationId));
    QApplication::setWindowIcon(oskel::ui::ApplicationIcon());
    // Hiding to the tray or closing an inspector window must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const oskel::ui::CommandLine commandLine = oskel::ui::ParseCommandLine(QApplication::arguments());
    if (const auto status = Answered(commandLine)) return *status;

    oskel::ui::MainWindowSettings settings;
    settings.StateDirectory = oskel::ui::StateDirectory(commandLine.StateDirectory);
    settings.FirstArgument = commandLine.FirstArgument;
    settings.DecimalSeparator = SystemDecimalSeparator();

    oskel::ui::SingleInstance instance(settings.StateDirectory);
    if (const auto status = LeftToOther(instance.Claim(), settings.StateDirectory)) return *status;
    oskel::ui::RemoveLeftoverSaves(settings.StateDirectory);
    const oskel::ui::FirstPlaceSlot placeSlot(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    settings.PlaceSlot = placeSlot.Number();

    // The main window creates the inspector windows after itself.
    oskel::ui::TfrmMain frmMain(settings);
    using oskel::ui::TfrmMain;
    // exit, not quit: it also ends the loop of a dialog that runs its own (a file dialog, About).
    QObject::connect(
        &frmMain, &TfrmMain::Closed, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QObject::connect(&terminations, &oskel::ui::TerminationSignals::Received, &frmMain,
                     &TfrmMain::EndSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &frmMain, &TfrmMain::SaveForSessionEnd);
    QObject::connect(&instance, &oskel::ui::SingleInstance::ShowRequested, &frmMain,
                     &TfrmMain::Restore1Click);
    WindowToSaveAtExit = &frmMain;
    std::atexit(SaveStateAtExit);

    frmMain.Start();
    // A folder that cannot be locked is used all the same; the user is told once.
    if (const QString warning = instance.UnguardedWarning(); !warning.isEmpty())
        frmMain.GetHost().ShowMessage(warning.toStdString());
    const int status = QApplication::exec();
    WindowToSaveAtExit = nullptr;
    return status;
}
