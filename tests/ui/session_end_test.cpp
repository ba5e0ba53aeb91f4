// The calculator at the end of a desktop session: SIGTERM, SIGHUP and SIGINT save the state and
// the window places whatever the calculator is doing, and nobody is asked anything.
#include <QDialog>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>

#include "engine/keyboard.h"
#include "started_window.h"
#include "ui/frm_about.h"
#include "ui/termination_signals.h"

namespace oskel::ui {
namespace {

constexpr int F = Keycode::F, G = Keycode::G, Enter = Keycode::Enter;
constexpr int Divide = Keycode::Divide, GoSub = Keycode::GoSub, GoTo = Keycode::GoTo, Plus = Keycode::Plus;
constexpr int ProgramRun = 31, Label = 21, Pause = 31, LabelA = 11;

// What the calculator is doing when the signal comes: run(started) starts it and returns once
// the signal has been handled (a nested wait ends only after it).
using Activity = std::function<void(StartedWindow& started)>;

}  // namespace
}  // namespace oskel::ui

Q_DECLARE_METATYPE(oskel::ui::Activity)

namespace oskel::ui {
namespace {

void KeyProgram(StartedWindow& started, std::initializer_list<int> steps) {
    started.Press({G, ProgramRun});
    started.Press(steps);
    started.Press({G, ProgramRun});
}

class SessionEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> StateFolder;
    QString StateDir() const { return StateFolder->path(); }

private slots:
    void init() { StateFolder = std::make_unique<QTemporaryDir>(); }

    void SignalSavesTheStateWhateverTheCalculatorDoes_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<Activity>("activity");
        const auto waitForSignal = [](StartedWindow&) {};
        QTest::newRow("SIGTERM idle") << SIGTERM << Activity(waitForSignal);
        QTest::newRow("SIGHUP idle") << SIGHUP << Activity(waitForSignal);
        QTest::newRow("SIGINT idle") << SIGINT << Activity(waitForSignal);
        QTest::newRow("SIGTERM hidden to the tray")
            << SIGTERM << Activity([](StartedWindow& started) { started.Window.Minimize1Click(); });
        // LBL A, 1, +, GTO A: counts up in X for ever.
        QTest::newRow("SIGTERM running") << SIGTERM << Activity([](StartedWindow& started) {
            KeyProgram(started, {F, Label, LabelA, 1, Plus, GoTo, LabelA});
            started.Press({GoSub, LabelA});
        });
        // LBL A, 7, PSE: the signal comes during the pause.
        QTest::newRow("SIGTERM pause") << SIGTERM << Activity([](StartedWindow& started) {
            KeyProgram(started, {F, Label, LabelA, 7, F, Pause});
            started.Press({GoSub, LabelA});
        });
        // 0 ÷ shows "  Error 0  " for a second: the signal comes meanwhile.
        QTest::newRow("SIGTERM error message") << SIGTERM << Activity([](StartedWindow& started) {
            started.Press({0, Divide});
        });
        QTest::newRow("SIGTERM About box open") << SIGTERM << Activity([](StartedWindow& started) {
            TfrmAboutR& about = started.Window.AboutBox();
            QObject::connect(&started.Window, &TfrmMain::Closed, &about, &QDialog::reject);
            about.exec();
        });
    }

    // The keyed numbers and the machine as it stood when the signal came are in the state file,
    // and a second signal meanwhile changes nothing.
    void SignalSavesTheStateWhateverTheCalculatorDoes() {
        QFETCH(int, signalNumber);
        QFETCH(Activity, activity);
        MachineState atClose;
        {
            StartedWindow started(StateDir());
            TerminationSignals terminations;
            QVERIFY(terminations.Installed());
            connect(&terminations, &TerminationSignals::Received, &started.Window, &TfrmMain::EndSession);
            QSignalSpy closed(&started.Window, &TfrmMain::Closed);
            connect(&started.Window, &TfrmMain::Closed, this, [&] { atClose = started.State(); });
            started.Press({4, 2, Keycode::Store, 3, Enter});
            QTimer::singleShot(300, this, [signalNumber] {
                std::raise(signalNumber);
                std::raise(SIGTERM);
            });
            activity(started);
            QTRY_COMPARE(closed.size(), 1);
            QVERIFY(started.Window.isHidden());
            QVERIFY(started.Boxes.isEmpty());
            QTest::qWait(50);  // the second signal has been read by now
            QCOMPARE(closed.size(), 1);
        }
        QVERIFY(QFile::exists(StateDir() + "/Oskel.ini"));
        StartedWindow next(StateDir());
        QCOMPARE(next.State().Registers, atClose.Registers);
        QCOMPARE(next.State().Program, atClose.Program);
        QCOMPARE(next.State().Memory, atClose.Memory);
        QCOMPARE(next.State().Memory[3], 42.0);
    }

    // At logout the session manager asks for the state: saved without a question, and a
    // failure asks nothing either (it goes to standard error); the calculator stays open.
    void SessionSaveRequestNeverAsks() {
        StartedWindow started(StateDir());
        started.Press({8});
        started.Window.SaveForSessionEnd();
        QVERIFY(started.Boxes.isEmpty());
        QVERIFY(started.Window.isVisible());
        QCOMPARE(StartedWindow(StateDir()).X(), 8.0);

        QFile blocker(StateDir() + "/file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        StartedWindow unsavable(StateDir() + "/file/state");
        QSignalSpy closed(&unsavable.Window, &TfrmMain::Closed);
        unsavable.Window.SaveForSessionEnd();
        unsavable.Window.EndSession();
        QVERIFY(unsavable.Boxes.isEmpty());
        QCOMPARE(closed.size(), 1);
    }
};

}  // namespace
}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::SessionEndTest)
#include "session_end_test.moc"
