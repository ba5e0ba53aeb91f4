// One calculator per state folder: a second start on the folder shows the running calculator
// and ends with status 0; other folders run side by side; a crash leaves nothing that blocks
// the next start. The desktop program runs here as a process of its own.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <memory>

#include "persistence/state_file.h"
#include "started_window.h"
#include "system/instance_socket.h"
#include "system/state_folder_lock.h"
#include "ui/single_instance.h"

namespace oskel::ui {
namespace {

constexpr int ProcessMilliseconds = 20000;

// True while some process holds the folder's lock.
bool LockHeld(const QString& folder) {
    const int file = ::open(QFile::encodeName(folder + "/oskel.lock").constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool held = ::flock(file, LOCK_EX | LOCK_NB) != 0;
    ::close(file);
    return held;
}

// The desktop program on a state folder; ended with SIGKILL if a test leaves it running.
struct Calculator {
    explicit Calculator(const QString& folder, const QStringList& extra = {}) {
        Process.start(QStringLiteral(OSKEL_EXECUTABLE), extra + QStringList{"--state-dir", folder});
    }
    ~Calculator() {
        if (Process.state() != QProcess::NotRunning) {
            Process.kill();
            Process.waitForFinished();
        }
    }
    void Signal(int signalNumber) { ::kill(static_cast<pid_t>(Process.processId()), signalNumber); }
    bool Ended() { return Process.state() == QProcess::NotRunning || Process.waitForFinished(10); }

    QProcess Process;
};

class SecondStartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> StateFolder;
    QString StateDir() const { return StateFolder->path(); }

private slots:
    void init() { StateFolder = std::make_unique<QTemporaryDir>(); }

    void SecondStartShowsTheFirstAndEnds_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("same folder") << QStringList{};
        QTest::newRow("same folder, /s") << QStringList{"/s"};
    }

    // This test is the first calculator, hidden; the second start brings it back.
    void SecondStartShowsTheFirstAndEnds() {
        QFETCH(QStringList, arguments);
        SingleInstance first(StateDir());
        QCOMPARE(first.Claim(), SingleInstance::Outcome::First);
        StartedWindow started(StateDir());
        connect(&first, &SingleInstance::ShowRequested, &started.Window, &TfrmMain::Restore1Click);
        started.Window.Minimize1Click();
        QVERIFY(started.Window.isMinimized());

        Calculator second(StateDir(), arguments);
        QTRY_VERIFY_WITH_TIMEOUT(second.Ended(), ProcessMilliseconds);
        QCOMPARE(second.Process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.Process.exitCode(), 0);
        QVERIFY(started.Window.isVisible() && !started.Window.isMinimized());
        QVERIFY(!started.Window.HiddenToTray());
    }

    // Another folder is another calculator; SIGTERM ends it with status 0 and its state saved.
    void OtherFoldersRunSideBySide() {
        SingleInstance first(StateDir());
        QCOMPARE(first.Claim(), SingleInstance::Outcome::First);
        QTemporaryDir otherFolder;
        Calculator other(otherFolder.path());
        QTRY_VERIFY_WITH_TIMEOUT(LockHeld(otherFolder.path()), ProcessMilliseconds);
        QVERIFY(other.Process.state() == QProcess::Running);
        other.Signal(SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(other.Ended(), ProcessMilliseconds);
        QCOMPARE(other.Process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(other.Process.exitCode(), 0);
        QVERIFY(QFile::exists(otherFolder.path() + "/Oskel0.ini"));
    }

    // The socket is the user's alone, and only the holder of the lock listens on it.
    void ListensWhereOnlyItsUserCanReach() {
        SingleInstance first(StateDir());
        QCOMPARE(first.Claim(), SingleInstance::Outcome::First);
        const std::filesystem::path socket(
            QFile::encodeName(SingleInstance::ServerName(StateDir())).toStdString());
        QVERIFY(system::MayConnect(socket, ::getuid()));
        QVERIFY(socket.parent_path() != std::filesystem::temp_directory_path());
    }

    // oskel-cli holds the folder without listening: the window does not start on it.
    void FolderHeldByOskelCliEndsTheStart() {
        system::StateFolderLock cli;
        QCOMPARE(cli.Take(QFile::encodeName(StateDir()).toStdString()),
                 system::StateFolderLock::Outcome::Taken);
        Calculator second(StateDir());
        QTRY_VERIFY_WITH_TIMEOUT(second.Ended(), ProcessMilliseconds);
        QCOMPARE(second.Process.exitCode(), 1);
        QVERIFY(second.Process.readAllStandardError().contains("does not answer"));
        QVERIFY(!QFile::exists(StateDir() + "/Oskel0.ini"));
    }

    // A lock file that is a folder guards nothing: the calculator starts and says so once.
    void AnUnlockableFolderIsReported() {
        QVERIFY(QDir(StateDir()).mkdir("oskel.lock"));
        SingleInstance first(StateDir());
        QCOMPARE(first.Claim(), SingleInstance::Outcome::Unguarded);
        QVERIFY2(first.UnguardedWarning().endsWith(
                     "/oskel.lock: Is a directory): a second calculator on this folder is not prevented."),
                 qPrintable(first.UnguardedWarning()));
        SingleInstance second(StateDir());
        QCOMPARE(second.Claim(), SingleInstance::Outcome::Unguarded);
    }

    // kill -9 leaves the socket behind; the next start takes the folder all the same. Two
    // SIGTERMs at once end it once, with a whole state file.
    void StartAfterACrashIsNotBlocked() {
        {
            Calculator crashed(StateDir());
            QTRY_VERIFY_WITH_TIMEOUT(LockHeld(StateDir()), ProcessMilliseconds);
            crashed.Signal(SIGKILL);
            QTRY_VERIFY_WITH_TIMEOUT(crashed.Ended(), ProcessMilliseconds);
        }
        QVERIFY(!LockHeld(StateDir()));
        Calculator next(StateDir());
        QTRY_VERIFY_WITH_TIMEOUT(LockHeld(StateDir()), ProcessMilliseconds);
        QTest::qWait(200);
        QVERIFY(next.Process.state() == QProcess::Running);
        next.Signal(SIGTERM);
        next.Signal(SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(next.Ended(), ProcessMilliseconds);
        QCOMPARE(next.Process.exitCode(), 0);
        const IniFile::ReadResult saved =
            ReadStateFile((StateDir() + QLatin1Char('/') + QString::fromStdString(std::string(StateFileName)))
                              .toStdString());
        QVERIFY(!saved.Failure);
        // Written last: the file is whole.
        QCOMPARE(saved.File.ReadValue("Loaded", "Name"), std::optional<std::string>("(none)"));
    }
};

}  // namespace
}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::SecondStartTest)
#include "second_start_test.moc"
