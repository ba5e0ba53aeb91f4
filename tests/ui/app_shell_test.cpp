// The desktop program's shell without its window: the command line, the state folder, where
// windows are placed and how they snap.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app_info.h"
#include "persistence/file_refusal.h"
#include "ui/app_paths.h"
#include "ui/command_line.h"
#include "ui/display_platform.h"
#include "ui/leftover_saves.h"
#include "ui/placement_store.h"
#include "ui/window_magnet.h"

namespace oskel::ui {
namespace {

using Outcome = CommandLine::Outcome;

// Sets XDG_STATE_HOME to the given value, or removes it on nullopt, so a variable that was unset
// before a test is unset again afterwards rather than left set to an empty string.
void SetXdgStateHome(const std::optional<QByteArray>& value) {
    if (value) {
        qputenv("XDG_STATE_HOME", *value);
    } else {
        qunsetenv("XDG_STATE_HOME");
    }
}

// Data-driven tests of the shell: each X_data slot adds named columns and rows, and the matching X
// slot runs once per row and fetches the values by column name.
class AppShellTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the arguments after the program name, then the expected outcome, first plain
    // argument, state folder and message; an empty string means the parser must leave that field
    // empty.
    void CommandLineIsRead_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("firstArgument");
        QTest::addColumn<QString>("stateDirectory");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << Outcome::Run << ""
                                 << ""
                                 << "";
        QTest::newRow("/s") << QStringList{"/s"} << Outcome::Run << "/s"
                            << ""
                            << "";
        // No case folding: "/S" reaches FirstArgument exactly as typed.
        QTest::newRow("/S is kept as it is") << QStringList{"/S"} << Outcome::Run << "/S"
                                             << ""
                                             << "";
        QTest::newRow("state dir, then /s")
            << QStringList{"--state-dir", "/tmp/x", "/s"} << Outcome::Run << "/s"
            << "/tmp/x"
            << "";
        QTest::newRow("state dir joined") << QStringList{"--state-dir=/tmp/y"} << Outcome::Run << ""
                                          << "/tmp/y"
                                          << "";
        // Only the first plain argument is kept; the later "/s" is dropped without an error.
        QTest::newRow("only the first argument counts") << QStringList{"x", "/s"} << Outcome::Run << "x"
                                                        << ""
                                                        << "";
        QTest::newRow("help") << QStringList{"--help"} << Outcome::Help << ""
                              << ""
                              << "--state-dir DIR";
        // --version ends as Help, yet the "/s" read before it is still recorded as FirstArgument.
        QTest::newRow("version") << QStringList{"/s", "--version"} << Outcome::Help << "/s"
                                 << "" << QStringLiteral("oskel %1\n").arg(ProgramVersion);
        QTest::newRow("unknown option") << QStringList{"--fast"} << Outcome::Error << ""
                                        << ""
                                        << "unknown option --fast";
        // A bare --state-dir with nothing after it and "--state-dir=" with an empty value are
        // separate errors with different messages.
        QTest::newRow("state dir without a value") << QStringList{"--state-dir"} << Outcome::Error << ""
                                                   << ""
                                                   << "--state-dir: a value is missing";
        QTest::newRow("empty state dir") << QStringList{"--state-dir="} << Outcome::Error << ""
                                         << ""
                                         << "--state-dir: must name a directory";
    }

    // "oskel" is put in front because the parser is given a whole argument list that starts with
    // the program name.
    void CommandLineIsRead() {
        QFETCH(QStringList, arguments);
        QFETCH(Outcome, outcome);
        QFETCH(QString, firstArgument);
        QFETCH(QString, stateDirectory);
        QFETCH(QString, message);
        const CommandLine parsed = ParseCommandLine(QStringList{"oskel"} + arguments);
        QCOMPARE(parsed.Result, outcome);
        QCOMPARE(parsed.FirstArgument, firstArgument);
        QCOMPARE(parsed.StateDirectory, stateDirectory);
        // Error messages must match exactly.
        if (outcome == Outcome::Error) QCOMPARE(parsed.Message, message);
        // Help and version output is longer, so it only has to contain the fragment given in the
        // row.
        if (outcome == Outcome::Help) QVERIFY2(parsed.Message.contains(message), qPrintable(parsed.Message));
    }

    // CheckBeforeQt must let Qt's own options such as "-platform offscreen" through while still
    // rejecting an unknown option of the program's own; -h counts as help as well.
    void MistakesAreFoundBeforeQtStarts_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("Qt's own options pass") << QStringList{"-platform", "offscreen", "/s"} << Outcome::Run;
        QTest::newRow("ours are checked") << QStringList{"-platform", "xcb", "--fast"} << Outcome::Error;
        QTest::newRow("help") << QStringList{"-h"} << Outcome::Help;
        QTest::newRow("version") << QStringList{"--version"} << Outcome::Help;
    }

    void MistakesAreFoundBeforeQtStarts() {
        QFETCH(QStringList, arguments);
        QFETCH(Outcome, outcome);
        // Only the outcome is checked here; the parsed fields are covered by CommandLineIsRead.
        QCOMPARE(CheckBeforeQt(QStringList{"oskel"} + arguments).Result, outcome);
    }

    // chosen says whether the user named a platform; x11 and wayland say which displays are
    // present; an empty expected value means no preference, which leaves the choice to Qt.
    void PlatformFollowsTheSession_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("x11");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("X11 alone: Qt's own choice") << false << true << false << QByteArray();
        // With both displays present xcb comes first and wayland is the fallback; with Wayland
        // alone the order is reversed.
        QTest::newRow("Wayland with XWayland") << false << true << true << QByteArray("xcb;wayland");
        QTest::newRow("Wayland alone") << false << false << true << QByteArray("wayland;xcb");
        QTest::newRow("the user's choice wins") << true << true << true << QByteArray();
        QTest::newRow("no display at all") << false << false << false << QByteArray();
    }

    void PlatformFollowsTheSession() {
        QFETCH(bool, chosen);
        QFETCH(bool, x11);
        QFETCH(bool, wayland);
        QFETCH(QByteArray, platform);
        // DisplaySession is built in field order {chosen, x11, wayland}.
        QCOMPARE(PreferredPlatform(DisplaySession{chosen, x11, wayland}), platform);
    }

    // Without a display the program says which one it could not open, in plain words and
    // in one line, and ends with status 1: no core dump, no advice to reinstall.
    void NoDisplayIsSaidPlainly_data() {
        // An empty display or wayland value means that variable is not set for the child process;
        // said is the fragment its error output must contain.
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("said");
        QTest::newRow("X11 server gone") << ":1999"
                                         << ""
                                         << "cannot open the display \":1999\" (DISPLAY).";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "neither DISPLAY nor WAYLAND_DISPLAY is set.";
        QTest::newRow("both gone") << ":1999"
                                   << "oskel-none"
                                   << "\":1999\" (DISPLAY) or \"oskel-none\" (WAYLAND_DISPLAY).";
    }
    // Runs the built program as a child process with no arguments; the test can only run when
    // OSKEL_EXECUTABLE was defined at build time.
    void NoDisplayIsSaidPlainly() {
#ifdef OSKEL_EXECUTABLE
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, said);
        QProcess oskel;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The inherited values are removed so that the test machine's own session cannot give the
        // program a display it can open.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
        if (!display.isEmpty()) environment.insert("DISPLAY", display);
        // A session's runtime folder, without the display's socket in it (without the folder,
        // the Wayland library itself complains, outside Qt).
        QTemporaryDir runtime;
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        if (!wayland.isEmpty()) environment.insert("WAYLAND_DISPLAY", wayland);
        oskel.setProcessEnvironment(environment);
        oskel.start(OSKEL_EXECUTABLE, {});
        // Waits at most 30 seconds, so a program that hangs instead of exiting fails the test.
        QVERIFY(oskel.waitForFinished(30000));
        // NormalExit rules out a crash or abort; the exit code must then be exactly 1.
        QCOMPARE(oskel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(oskel.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(oskel.readAllStandardError());
        // Besides naming the display, the line must mention oskel-cli.
        QVERIFY2(errors.contains(said) && errors.contains("oskel-cli"), qPrintable(errors));
        // Only our line: none of Qt's own about the display or its platform plugin.
        for (const char* qtsLine :
             {"Reinstalling", "could not connect to display", "Could not load the Qt platform plugin"})
            QVERIFY2(!errors.contains(QLatin1String(qtsLine)), qPrintable(errors));
        // A single newline in all of stderr means exactly one line was written.
        QCOMPARE(errors.count(u'\n'), 1);
#else
        QSKIP("built without the desktop program");
#endif
    }

    void AChosenPlatformIsNotBlamedOnTheDisplay() {
        // The first field set to true marks a platform the user chose; the message must then point
        // at QT_QPA_PLATFORM or -platform and leave out the DISPLAY value ":0".
        const QString said = NoDisplayMessage(DisplaySession{true, true, false}, ":0", "");
        QVERIFY(said.contains("QT_QPA_PLATFORM or -platform"));
        QVERIFY(!said.contains(":0"));
    }

    // A chosen folder is returned unchanged, and the missing levels "a" and "b" under a fresh
    // temporary folder are created.
    void ChosenStateFolderIsMade() {
        QTemporaryDir root;
        const QString wanted = root.path() + "/a/b";
        QCOMPARE(StateDirectory(wanted), wanted);
        QVERIFY(QDir(wanted).exists());
    }

    void UserStateFolderFollowsXdg_data() {
        QTest::addColumn<QByteArray>("xdgStateHome");
        QTest::addColumn<QString>("expected");
        // An empty QByteArray in this column stands for an unset variable.
        QTest::newRow("set") << QByteArray("/var/tmp/state") << "/var/tmp/state/oskel";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/state/oskel";
        // A relative XDG_STATE_HOME falls back to ~/.local/state, as the XDG base directory rules
        // allow only absolute paths there.
        QTest::newRow("relative is ignored")
            << QByteArray("state") << QDir::homePath() + "/.local/state/oskel";
    }

    void UserStateFolderFollowsXdg() {
        QFETCH(QByteArray, xdgStateHome);
        QFETCH(QString, expected);
        // Records whether the variable was set as well as its value, so that an originally unset
        // variable is restored as unset.
        const std::optional<QByteArray> saved = qEnvironmentVariableIsSet("XDG_STATE_HOME")
                                                    ? std::optional(qgetenv("XDG_STATE_HOME"))
                                                    : std::nullopt;
        SetXdgStateHome(xdgStateHome.isEmpty() ? std::nullopt : std::optional(xdgStateHome));
        const QString actual = UserStateDirectory();
        // The environment is restored before QCOMPARE, because a failing QCOMPARE returns from the
        // slot and would skip a later restore.
        SetXdgStateHome(saved);
        QCOMPARE(actual, expected);
    }

    // Saves of the state file, the tape and the places killed before their rename leave these.
    void OldLeftoverSavesAreRemoved() {
        QTemporaryDir folder;
        // The three names with "Ab3dEf7h" for program files are back-dated;
        // ".Oskel.ini.newerone.tmp" is fresh; ".notes.txt.Ab3dEf7h.tmp" is old but is not one of
        // the program's files.
        const QStringList names{".Oskel0.ini.Ab3dEf7h.tmp", ".Oskel.ini.Ab3dEf7h.tmp",
                                ".Oskel-tape.txt.Ab3dEf7h.tmp", ".Oskel.ini.newerone.tmp",
                                ".notes.txt.Ab3dEf7h.tmp"};
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            // Opening for writing creates the empty file, and setFileTime needs an open file.
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (name.contains("Ab3dEf7h"))
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3700),
                                         QFile::FileModificationTime));
        }
        RemoveLeftoverSaves(folder.path());
        // QDir::Hidden is needed because every name starts with a dot; sorting by name keeps the
        // comparison stable.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{".Oskel.ini.newerone.tmp", ".notes.txt.Ab3dEf7h.tmp"}));
    }

    // Save returns false in every ordinary case here; only the oversized file in a later test
    // makes it return true. Restore returns true only when it found and applied a place.
    void PlacesAreKeptPerWindow() {
        QTemporaryDir folder;
        const PlacementStore store(folder.path());
        QWidget shown;
        shown.setGeometry(140, 160, 300, 200);
        shown.show();
        QVERIFY(!store.Save(shown, "frmShown"));
        QWidget neverShown;
        // Save still returns false for a window that was never shown, but the later Restore finds
        // nothing, so no entry was written for it.
        QVERIFY(!store.Save(neverShown, "frmNeverShown"));  // no made-up place for it
        QWidget placedOnly;
        // Moved but never shown: its position is still kept, and Restore brings back (50, 60).
        placedOnly.move(50, 60);
        QVERIFY(!store.Save(placedOnly, "frmPlacedOnly"));

        QWidget restored;
        // Starting from 10 x 10 proves that the 300 x 200 size came from the store.
        restored.resize(10, 10);
        QVERIFY(store.Restore(restored, "frmShown"));
        QCOMPARE(restored.pos(), shown.pos());
        QCOMPARE(restored.size(), QSize(300, 200));
        QVERIFY(!store.Restore(restored, "frmNeverShown"));
        QVERIFY(store.Restore(restored, "frmPlacedOnly"));
        QCOMPARE(restored.pos(), QPoint(50, 60));
    }

    // With an empty folder name nothing is written, not even at "/Oskel.ini", the root path that
    // an empty folder plus the file name would give, and Restore finds nothing.
    void WithoutAFolderNoPlaceIsKept() {
        const PlacementStore store(QString{});
        QWidget shown;
        shown.setGeometry(140, 160, 300, 200);
        shown.show();
        QVERIFY(!store.Save(shown, "frmShown"));
        QVERIFY(!QFile::exists(QStringLiteral("/Oskel.ini")));
        QVERIFY(!store.Restore(shown, "frmShown"));
    }

    void AnUnreadablePlacementFileIsLeftAsItIs() {
        QTemporaryDir folder;
        const PlacementStore store(folder.path());
        // Too large to be read: sparse, so it costs no disk.
        const std::filesystem::path path = store.FilePath().toStdString();
        { std::ofstream create(path); }
        std::filesystem::resize_file(path, oskel::MostFileBytes + 1);
        QWidget shown;
        shown.setGeometry(140, 160, 300, 200);
        shown.show();
        // Save returns true and leaves the oversized file at exactly its old size.
        QVERIFY(store.Save(shown, "frmShown"));
        QCOMPARE(std::filesystem::file_size(path), oskel::MostFileBytes + 1);
        QVERIFY(!store.Restore(shown, "frmShown"));
    }

    // Whatever "Oskel.ini" says, a window comes back on the screen, no larger than it and no
    // smaller than its minimum; a tool window never comes back minimised.
    void ExtremePlacesAreBroughtOntoTheScreen_data() {
        // section is written under [frmTest] in the store's file; tool makes the window a
        // Qt::Tool; minimised is the expected isMinimized() after Restore.
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<bool>("tool");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("huge") << QByteArray("Left=10\nTop=10\nWidth=100000\nHeight=100000") << true << false;
        QTest::newRow("largest numbers")
            << QByteArray("Left=2147483647\nTop=2147483647\nWidth=2147483647\nHeight=2147483647") << true
            << false;
        QTest::newRow("smallest numbers")
            << QByteArray("Left=-2147483648\nTop=-2147483648\nWidth=-2147483648\nHeight=-2147483648") << true
            << false;
        // Whatever these read as, the window must still land on screen within the limits checked
        // below.
        QTest::newRow("hexadecimal patterns")
            << QByteArray("Left=0x7fffffff\nTop=0x80000000\nWidth=0xffffffff\nHeight=0x80000000") << true
            << false;
        QTest::newRow("nothing at all") << QByteArray("Width=0\nHeight=0") << true << false;
        // The same State=Minimized line leaves a tool window restored but not minimised, while a
        // plain window (next row) is minimised.
        QTest::newRow("a minimised tool window") << QByteArray("State=Minimized") << true << false;
        QTest::newRow("a minimised calculator") << QByteArray("State=Minimized") << false << true;
    }

    void ExtremePlacesAreBroughtOntoTheScreen() {
        QFETCH(QByteArray, section);
        QFETCH(bool, tool);
        QFETCH(bool, minimised);
        QTemporaryDir folder;
        const PlacementStore store(folder.path());
        QFile file(store.FilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes the INI section by hand, bypassing Save, so that any values can be tried.
        file.write("[frmTest]\n" + section + "\n");
        file.close();

        QWidget window(nullptr, tool ? Qt::Tool : Qt::Window);
        window.setMinimumSize(120, 90);
        window.resize(300, 200);
        QVERIFY(store.Restore(window, "frmTest"));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The size must lie between the 120 x 90 minimum and the primary screen's available size.
        QVERIFY2(window.width() >= 120 && window.height() >= 90, qPrintable(QDebug::toString(window.size())));
        QVERIFY2(window.width() <= screen.width() && window.height() <= screen.height(),
                 qPrintable(QDebug::toString(window.size())));
        // At least 60 x 30 of the frame must stay inside the available area, enough to grab it.
        const QRect seen = window.frameGeometry().intersected(screen);
        QVERIFY2(seen.width() >= 60 && seen.height() >= 30,
                 qPrintable(QDebug::toString(window.frameGeometry())));
        QCOMPARE(window.isMinimized(), minimised);
    }

    void WindowsAreBroughtOnScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("expected");
        // Two screens side by side: 1280 x 1024 and 1920 x 1080 on its right.
        QTest::newRow("on the first screen") << QRect(349, 205, 459, 289) << QPoint(349, 205);
        QTest::newRow("on the second screen") << QRect(2000, 500, 459, 289) << QPoint(2000, 500);
        QTest::newRow("across both") << QRect(1100, 100, 459, 289) << QPoint(1100, 100);
        // At (-390, -200) a 69 x 89 corner stays visible, so the place is kept.
        QTest::newRow("mostly off, a corner to grab") << QRect(-390, -200, 459, 289) << QPoint(-390, -200);
        // Clamped into the second screen: x = 3200 - 459 = 2741, so the right edge meets that
        // screen's right edge; y 500 is kept.
        QTest::newRow("far right: the second screen")
            << QRect(5000, 500, 459, 289) << QPoint(3200 - 459, 500);
        // Moved onto the first screen's bottom-left corner: y = 1024 - 289 = 735.
        QTest::newRow("far left and below") << QRect(-3000, 4000, 459, 289) << QPoint(0, 1024 - 289);
        // y 1050 is below the first screen's bottom at 1024 although the second screen reaches
        // 1080; x 600 is kept and y becomes 735 on the first screen.
        QTest::newRow("below the gap under the first")
            << QRect(600, 1050, 459, 289) << QPoint(600, 1024 - 289);
        // Ten pixels further left only 59 x 89 shows, so the window is moved to (0, 0).
        QTest::newRow("too narrow a corner") << QRect(-400, -200, 459, 289) << QPoint(0, 0);
        // Only 5 x 9 pixels show on the first screen and 454 x 9 on the second; the window ends at
        // (1280, 0), the second screen's top-left corner.
        QTest::newRow("only a sliver shows") << QRect(1275, -280, 459, 289) << QPoint(1280, 0);
    }

    void WindowsAreBroughtOnScreen() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, expected);
        const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
        // OnScreenPosition is static: it takes the frame and the screens' rectangles and returns
        // the new top-left.
        QCOMPARE(PlacementStore::OnScreenPosition(frame, screens), expected);
    }

    void WindowsSnapToScreenEdges_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("far from every edge") << QRect(300, 300, 459, 289) << QPoint(300, 300);
        QTest::newRow("near the top left") << QRect(12, 15, 459, 289) << QPoint(0, 0);
        // 16 pixels is one past the snap distance of 15, on each side of the edge (-16 lies above
        // the top).
        QTest::newRow("just beyond the distance") << QRect(16, -16, 459, 289) << QPoint(16, -16);
        // The right edge stops 10 short of 1280 and the bottom overshoots 1024 by 7; both are
        // drawn flush, from inside as well as from outside.
        QTest::newRow("near the bottom right")
            << QRect(1280 - 459 - 10, 1024 - 289 + 7, 459, 289) << QPoint(1280 - 459, 1024 - 289);
    }

    void WindowsSnapToScreenEdges() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, expected);
        // 15 is the snap distance in pixels.
        QCOMPARE(WindowMagnet::SnappedToArea(frame, QRect(0, 0, 1280, 1024), 15), expected);
    }

    void ToolWindowsSnapToTheCalculator_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("expected");
        // The calculator at (400, 300), 459 x 289: right edge 859, bottom 589.
        QTest::newRow("apart") << QRect(900, 300, 200, 150) << QPoint(900, 300);
        // The left edge at 870 is 11 from the right edge 859, so x becomes 859; the top at 310 is
        // 10 from 300, so it is lined up to 300.
        QTest::newRow("near its right, top lined up") << QRect(870, 310, 200, 150) << QPoint(859, 300);
        // The right edge at 390 is 10 short of the left edge 400, so x becomes 400 - 200 = 200; y
        // stays 400.
        QTest::newRow("near its left") << QRect(190, 400, 200, 150) << QPoint(200, 400);
        // The top at 600 is 11 below the bottom 589, so y becomes 589; the left at 392 is lined up
        // to 400.
        QTest::newRow("near its bottom, left lined up") << QRect(392, 600, 200, 150) << QPoint(400, 589);
        // The bottom at 290 is 10 above the top 300, so y becomes 300 - 150 = 150; the right edge
        // 850 is lined up to 859, so x = 659.
        QTest::newRow("near its top, right lined up") << QRect(650, 140, 200, 150) << QPoint(659, 150);
        // Level tops alone do not snap: the left at 1200 is 341 pixels from the right edge 859.
        QTest::newRow("level with it but far off") << QRect(1200, 300, 200, 150) << QPoint(1200, 300);
    }

    void ToolWindowsSnapToTheCalculator() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(WindowMagnet::SnappedToWindow(frame, QRect(400, 300, 459, 289), 15), expected);
    }
};

}  // namespace
}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::AppShellTest)
#include "app_shell_test.moc"
