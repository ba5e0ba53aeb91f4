// The main window as a user works it: keys clicked and typed, the menu, the tray, closing,
// the placement file, and the host's waits.
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTestEventList>
#include <ctime>
#include <memory>

#include "display/screen_text.h"
#include "engine/keyboard.h"
#include "started_window.h"
#include "ui/app_icon.h"
#include "ui/display_panel.h"
#include "ui/main_menu.h"
#include "ui/menu_button.h"
#include "ui/t_frame2.h"
#include "ui/tray_icon.h"

namespace oskel::ui {
namespace {

// Short names for keycodes that the Press and ClickKey sequences below use often.
constexpr int F = Keycode::F, G = Keycode::G, Enter = Keycode::Enter, Eex = Keycode::Eex;
constexpr int Square = 11;  // g x²

// Copies the program steps into a QStringList so QCOMPARE can print both lists on a mismatch.
QStringList ProgramLines(const MachineState& state) {
    QStringList lines;
    for (const std::string& line : state.Program) lines << QString::fromStdString(line);
    return lines;
}

// Each slot starts its windows through StartedWindow over a state folder of its own, so files
// written in one slot never reach the next. Slots that restart the window reuse that folder to
// read back what the first run wrote.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> StateFolder;
    QString StateDir() const { return StateFolder->path(); }

private slots:
    // Assigning the new QTemporaryDir destroys the previous one, and with it the previous slot's
    // files.
    void init() { StateFolder = std::make_unique<QTemporaryDir>(); }

    // A 459 by 289 frameless window, with the display panel, the key frame and the menu button at
    // fixed places; a fresh state shows 0 with four decimals.
    void LooksAsTheCalculator() {
        StartedWindow started(StateDir());
        QCOMPARE(started.Window.size(), QSize(459, 289));
        QVERIFY(started.Window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(started.Window.windowTitle(), QStringLiteral("Oskel Emulator"));
        QCOMPARE(started.Window.Panel2->geometry(), QRect(64, 12, 309, 56));
        QCOMPARE(started.Window.Frame21->geometry(), QRect(8, 72, 444, 209));
        QCOMPARE(started.Window.Panel1->geometry(), QRect(400, 16, 44, 44));
        QCOMPARE(started.DisplayText(), QStringLiteral("0.0000"));
    }

    // In program mode every key shows what reached the key handler: most keys become a step
    // of their own keycode; the others wait for more keys or act at once.
    void EveryKeyClickReachesTheKeyHandler_data() {
        // The columns are the key clicked, the keys pressed before it, the expected program lines,
        // the expected pending key buffer, and the lit shift ("f", "g" or empty).
        QTest::addColumn<int>("keycode");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QStringList>("program");
        QTest::addColumn<QString>("keyBuffer");
        QTest::addColumn<QString>("shift");
        // These keys wait for an operand and store no step yet; the key buffer holds a space
        // followed by the key's code.
        const QList<int> waiting{Keycode::GoTo, Keycode::GoSub, Keycode::Store, Keycode::Recall};
        for (const KeyDescription& key : Keyboard()) {
            const int k = key.Keycode;
            const QString code = QString::number(k);
            // Face is copied with its explicit length, so the row name does not rely on a
            // terminating zero.
            const QByteArray name = QByteArray(key.Face.data(), static_cast<qsizetype>(key.Face.size()));
            if (k == Keycode::On) continue;  // closes the window: see OnClosesOrHides
            if (waiting.contains(k)) {
                QTest::newRow(name) << k << QList<int>{} << QStringList{} << " " + code << QString();
            } else if (k == F || k == G) {
                QTest::newRow(name) << k << QList<int>{} << QStringList{} << QString()
                                    << QString(k == F ? "f" : "g");
            } else if (k == Keycode::SingleStep) {  // from step 2 round to step 1
                // 1 and 2 make two steps and leave the pointer on step 2. SingleStep then moves
                // back round to step 1 without changing the program, which the pointer check at
                // the end confirms.
                QTest::newRow(name) << k << QList<int>{1, 2} << QStringList{"1", "2"} << QString()
                                    << QString();
            } else if (k == Keycode::Backspace) {  // deletes the step
                // Backspace in program mode deletes step 1, so the program ends empty.
                QTest::newRow(name) << k << QList<int>{1} << QStringList{} << QString() << QString();
            } else {
                // Every other key becomes one step holding its own keycode.
                QTest::newRow(name) << k << QList<int>{} << QStringList{code} << QString() << QString();
            }
        }
    }

    void EveryKeyClickReachesTheKeyHandler() {
        QFETCH(int, keycode);
        QFETCH(QList<int>, before);
        QFETCH(QStringList, program);
        QFETCH(QString, keyBuffer);
        QFETCH(QString, shift);
        StartedWindow started(StateDir());
        // The keys in before are pressed directly; only the key under test goes through ClickKey.
        started.Press({G, Keycode::RunStop});  // P/R
        for (const int key : before) started.Press({key});
        started.ClickKey(keycode);
        QCOMPARE(ProgramLines(started.State()), program);
        QCOMPARE(QString::fromStdString(started.State().KeyBuffer), keyBuffer);
        // The shift is read from the annunciators lit on the calculator's screen, not from the
        // machine state.
        const Annunciators lit = started.Window.GetCalc().Screen().Lit;
        QCOMPARE(lit.F, shift == "f");
        QCOMPARE(lit.G, shift == "g");
        if (keycode == Keycode::SingleStep) QCOMPARE(started.State().ProgramPointer, 1);
    }

    // f 7 starts FIX. The f annunciator stays lit and the key buffer holds "42 7" until the digit
    // arrives; the digit then sets DisplayDigits and hides the annunciator. Running FIX twice
    // shows that a second FIX starts clean, and FIX 4 leaves 1.5 shown as 1.5000.
    void FixTakesItsDigitWithTheFAnnunciatorLitMeanwhile() {
        StartedWindow started(StateDir());
        QLabel* const fAnnunciator = started.Window.Panel2->Annunciator("stF");
        QVERIFY(fAnnunciator != nullptr);
        started.Press({1, Keycode::Radix, 5});
        for (const int digits : {2, 4}) {
            started.ClickKey(F);
            QVERIFY(!fAnnunciator->isHidden());
            started.ClickKey(7);
            QVERIFY2(!fAnnunciator->isHidden(), "FIX waits for its digit with f lit");
            QCOMPARE(QString::fromStdString(started.State().KeyBuffer), QStringLiteral("42 7"));
            started.ClickKey(digits);
            QVERIFY(fAnnunciator->isHidden());
            QCOMPARE(started.State().DisplayDigits, digits);
        }
        QCOMPARE(started.DisplayText(), QStringLiteral("1.5000"));
    }

    void PcKeysWorkTheCalculator_data() {
        QTest::addColumn<QTestEventList>("typed");
        QTest::addColumn<double>("x");
        // Turns key and modifier pairs into key clicks that simulate replays on the window.
        const auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> strokes) {
            QTestEventList events;
            for (const auto& [key, modifiers] : strokes) events.addKeyClick(key, modifiers);
            return events;
        };
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
        // 6 ENTER 7 then Shift+8 multiplies to 42; the next row shows that 8 without Shift is a
        // digit.
        QTest::newRow("Shift+8 multiplies") << keys({{Qt::Key_6, none},
                                                     {Qt::Key_Return, none},
                                                     {Qt::Key_7, none},
                                                     {Qt::Key_8, Qt::ShiftModifier}})
                                            << 42.0;
        QTest::newRow("8 is a digit") << keys({{Qt::Key_8, none}}) << 8.0;
        QTest::newRow("* of the main block multiplies") << keys({{Qt::Key_6, none},
                                                                 {Qt::Key_Enter, none},
                                                                 {Qt::Key_7, none},
                                                                 {Qt::Key_Asterisk, Qt::ShiftModifier}})
                                                        << 42.0;
        // With the keypad modifier throughout, 9 ENTER 3 ÷ gives 3, 2 × gives 6, 1 − gives 5, and
        // .5 + gives 5.5.
        QTest::newRow("numeric pad") << keys({{Qt::Key_9, pad},
                                              {Qt::Key_Enter, pad},
                                              {Qt::Key_3, pad},
                                              {Qt::Key_Slash, pad},
                                              {Qt::Key_2, pad},
                                              {Qt::Key_Asterisk, pad},
                                              {Qt::Key_1, pad},
                                              {Qt::Key_Minus, pad},
                                              {Qt::Key_Period, pad},
                                              {Qt::Key_5, pad},
                                              {Qt::Key_Plus, pad}})
                                     << 5.5;
        // 1, 2, 3 and 4 fill the four levels, so rolling up brings the oldest value, 1, into X.
        QTest::newRow("Up arrow rolls up") << keys({{Qt::Key_1, none},
                                                    {Qt::Key_Return, none},
                                                    {Qt::Key_2, none},
                                                    {Qt::Key_Return, none},
                                                    {Qt::Key_3, none},
                                                    {Qt::Key_Return, none},
                                                    {Qt::Key_4, none},
                                                    {Qt::Key_Up, none}})
                                           << 1.0;
        // After 1 ENTER 2, rolling down brings the 1 from Y into X.
        QTest::newRow("Down arrow rolls down")
            << keys({{Qt::Key_1, none}, {Qt::Key_Return, none}, {Qt::Key_2, none}, {Qt::Key_Down, none}})
            << 1.0;
        // 2 ENTER 3 = gives 5, and then 1 − gives 4.
        QTest::newRow("= adds, - subtracts") << keys({{Qt::Key_2, none},
                                                      {Qt::Key_Return, none},
                                                      {Qt::Key_3, none},
                                                      {Qt::Key_Equal, none},
                                                      {Qt::Key_1, none},
                                                      {Qt::Key_Minus, none}})
                                             << 4.0;
        QTest::newRow("/ divides")
            << keys({{Qt::Key_9, none}, {Qt::Key_Return, none}, {Qt::Key_2, none}, {Qt::Key_Slash, none}})
            << 4.5;
        // C typed during the exponent makes it negative, so 2 E 3 C gives 2e-3.
        QTest::newRow("C changes the sign, E the exponent") << keys({{Qt::Key_2, none},
                                                                     {Qt::Key_E, none},
                                                                     {Qt::Key_3, none},
                                                                     {Qt::Key_C, none},
                                                                     {Qt::Key_Return, none}})
                                                            << 2e-3;
        // 1.5 ENTER then ,25 Shift+plus gives 1.5 + 0.25 = 1.75.
        QTest::newRow("period and comma are the radix") << keys({{Qt::Key_1, none},
                                                                 {Qt::Key_Period, none},
                                                                 {Qt::Key_5, none},
                                                                 {Qt::Key_Return, none},
                                                                 {Qt::Key_Comma, none},
                                                                 {Qt::Key_2, none},
                                                                 {Qt::Key_5, none},
                                                                 {Qt::Key_Plus, Qt::ShiftModifier}})
                                                        << 1.75;
        // 12 then Backspace leaves 1.
        QTest::newRow("Backspace takes a digit back")
            << keys({{Qt::Key_1, none}, {Qt::Key_2, none}, {Qt::Key_Backspace, none}, {Qt::Key_Return, none}})
            << 1.0;
        // Keys held with Ctrl or Alt are ignored, so X stays 0.
        QTest::newRow("Ctrl and Alt are no calculator keys") << keys({{Qt::Key_5, Qt::ControlModifier},
                                                                      {Qt::Key_6, Qt::AltModifier},
                                                                      {Qt::Key_C, Qt::ControlModifier}})
                                                             << 0.0;
    }

    // After the keys, no f or g shift may be left pending and no message box may have appeared.
    void PcKeysWorkTheCalculator() {
        QFETCH(QTestEventList, typed);
        QFETCH(double, x);
        StartedWindow started(StateDir());
        typed.simulate(&started.Window);
        QCOMPARE(started.X(), x);
        QVERIFY(!started.State().FShift && !started.State().GShift);
        QVERIFY(started.Boxes.isEmpty());
    }

    // FIX 2 on 1234.5 shows a dot radix with comma grouping. Each radix item swaps both marks at
    // once and unchecks the other item.
    void RadixItemsChangeTheDisplayAtOnce() {
        StartedWindow started(StateDir());
        MainMenu& menu = *started.Window.PopupMenu1;
        QVERIFY(menu.RadixMarkDot1->isChecked());
        started.Press({1, 2, 3, 4, Keycode::Radix, 5, Enter, F, 7, 2});
        QCOMPARE(started.DisplayText(), QStringLiteral("1,234.50"));
        menu.RadixmarkComma1->trigger();
        QCOMPARE(started.DisplayText(), QStringLiteral("1.234,50"));
        QVERIFY(menu.RadixmarkComma1->isChecked() && !menu.RadixMarkDot1->isChecked());
        menu.RadixMarkDot1->trigger();
        QCOMPARE(started.DisplayText(), QStringLiteral("1,234.50"));
        QVERIFY(!menu.RadixmarkComma1->isChecked() && menu.RadixMarkDot1->isChecked());
    }

    // Closing the first window saves the comma choice in the folder; the second window reads it,
    // checks the item and shows 0,0000.
    void RadixCheckFollowsTheStateFile() {
        {
            StartedWindow first(StateDir());
            first.Window.PopupMenu1->RadixmarkComma1->trigger();
            QVERIFY(first.Window.close());
        }
        StartedWindow second(StateDir());
        QVERIFY(second.Window.PopupMenu1->RadixmarkComma1->isChecked());
        QCOMPARE(second.DisplayText(), QStringLiteral("0,0000"));
    }

    // Separators are listed as "-" so the whole menu compares as a single list.
    void MenuHoldsEveryItemInOrder() {
        StartedWindow started(StateDir());
        QStringList texts;
        for (const QAction* action : started.Window.PopupMenu1->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        const QStringList expected{"Copy to clipboard",
                                   "Paste from clipboard",
                                   "-",
                                   "Minimize",
                                   "Always on top",
                                   "-",
                                   "Show Registers",
                                   "Show Memory",
                                   "Show Program memory",
                                   "Show Tape",
                                   "-",
                                   "Load program ...",
                                   "Save program as ...",
                                   "Export listing ...",
                                   "Import listing ...",
                                   "Show \"Running\" message",
                                   "Run at full speed",
                                   "-",
                                   "Reinit",
                                   "-",
                                   "Radixmark = Comma",
                                   "RadixMark = Dot",
                                   "Zoom",
                                   "-",
                                   "Help"};
        QCOMPARE(texts, expected);
        const MainMenu& menu = *started.Window.PopupMenu1;
        // Always on top is present but hidden; Show "Running" starts unchecked, and triggering it
        // sets the machine state's flag.
        QVERIFY(!menu.Alwaysontop1->isVisible());
        QVERIFY(menu.Loadprogram1->isVisible() && menu.Saveprogramas1->isVisible());
        QVERIFY(menu.ShowRunning1->isEnabled() && !menu.ShowRunning1->isChecked());
        QCOMPARE(menu.Help->actions().size(), 2);
        menu.ShowRunning1->trigger();
        QVERIFY(started.State().ShowRunningMessage && menu.ShowRunning1->isChecked());
    }

    // Panel1 spans y 16 to 60 at x 400, so for a left or a right press the menu's top-left must
    // lie within a pixel of the button's bottom-left, mapped to the screen.
    void MenuButtonOpensTheMenuBelowIt() {
        StartedWindow started(StateDir());
        started.Window.move(50, 50);  // room for the menu below the button
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mousePress(started.Window.Panel1, button, {}, QPoint(20, 20));
            QTRY_VERIFY(started.Window.PopupMenu1->isVisible());
            const QPoint below = started.Window.mapToGlobal(QPoint(400, 60));
            QVERIFY(qAbs(started.Window.PopupMenu1->pos().x() - below.x()) <= 1);
            QVERIFY(qAbs(started.Window.PopupMenu1->pos().y() - below.y()) <= 1);
            // Hiding the menu lets the next button's press open it again.
            started.Window.PopupMenu1->hide();
        }
    }

    void ReinitEmptiesTheProgramAndShowsPrError() {
        StartedWindow started(StateDir());
        // g R/S, 1, 2, g R/S, 5 ENTER: two program steps, then a value in run mode. SaveOskel
        // writes a state file so that Reinit has one to remove.
        started.Press({G, Keycode::RunStop, 1, 2, G, Keycode::RunStop, 5, Enter});
        QVERIFY(started.Window.GetCalc().SaveOskel());
        QString shownMeanwhile;
        // The timer fires while Reinit's wait runs and catches "Pr Error" before LetWaitsPass lets
        // the wait end.
        QTimer::singleShot(300, &started.Window, [&] { shownMeanwhile = started.DisplayText(); });
        started.Window.PopupMenu1->Reinit1->trigger();
        started.LetWaitsPass();
        QCOMPARE(shownMeanwhile, QStringLiteral("Pr Error"));
        QVERIFY(started.State().Program.empty());
        QCOMPARE(started.DisplayText(), QStringLiteral("0.0000"));
        QVERIFY(!QFile::exists(StateDir() + "/Oskel0.ini"));
    }

    void MinimizeAndRestore_data() {
        QTest::addColumn<bool>("tray");
        QTest::newRow("to the tray") << true;
        QTest::newRow("no tray: minimised") << false;
    }

    // With a tray the window hides; without one it stays visible but minimised, and HiddenToTray
    // is true either way. Restore1Click must bring the window back with X and the display
    // unchanged.
    void MinimizeAndRestore() {
        QFETCH(bool, tray);
        StartedWindow started(StateDir(), {}, tray);
        QCOMPARE(started.Window.TrayInUse(), tray);
        started.Press({7});
        started.Window.PopupMenu1->Minimize1->trigger();
        QVERIFY(started.Window.HiddenToTray());
        if (tray) {
            QVERIFY(started.Window.isHidden());
        } else {
            QVERIFY(started.Window.isVisible() && started.Window.isMinimized());
        }
        started.Window.Restore1Click();
        QVERIFY(started.Window.isVisible() && !started.Window.isMinimized());
        QCOMPARE(started.X(), 7.0);
        QCOMPARE(started.DisplayText(), QStringLiteral("7"));
    }

    // A left click opens the tray menu only once the double-click interval has passed: a
    // double click restores and never opens it (an open menu would take the second click).
    void TrayClicks() {
        // Trigger only arms the menu. The double click restores once and disarms it, so waiting
        // past the interval shows no menu; a lone Trigger then opens the menu without restoring.
        TrayIcon tray(ApplicationIcon());
        QSignalSpy restored(&tray, &TrayIcon::RestoreRequested);
        tray.Activated(QSystemTrayIcon::Trigger);
        QVERIFY(tray.MenuPending() && !tray.PopupMenu2.isVisible());
        tray.Activated(QSystemTrayIcon::DoubleClick);
        QCOMPARE(restored.size(), 1);
        QVERIFY(!tray.MenuPending());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QVERIFY(!tray.PopupMenu2.isVisible());

        tray.Activated(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(tray.PopupMenu2.isVisible());
        QCOMPARE(restored.size(), 1);
        tray.PopupMenu2.hide();
    }

    void OnClosesOrHides_data() {
        QTest::addColumn<QString>("firstArgument");
        QTest::addColumn<bool>("closes");
        QTest::newRow("/s hides") << "/s" << false;
        QTest::newRow("/S closes") << "/S" << true;
        QTest::newRow("no argument closes") << QString() << true;
    }

    void OnClosesOrHides() {
        QFETCH(QString, firstArgument);
        QFETCH(bool, closes);
        // The first argument decides what On does: "/s" only hides the window and keeps its state
        // in memory, while "/S" or no argument closes it and writes the state file. The case of
        // the letter matters.
        StartedWindow started(StateDir(), firstArgument, true);
        QSignalSpy closed(&started.Window, &TfrmMain::Closed);
        QSignalSpy hidden(&started.Window, &TfrmMain::ApplicationHidden);
        // 42 ENTER leaves 42 in Registers[1], which the restored window or a fresh start from the
        // saved file must show.
        started.Press({4, 2, Enter});
        started.ClickKey(Keycode::On);
        // Exactly one of Closed and ApplicationHidden must fire.
        QTRY_COMPARE(closed.size() + hidden.size(), 1);
        QCOMPARE(closed.size(), closes ? 1 : 0);
        QVERIFY(started.Window.isHidden());
        QCOMPARE(QFile::exists(StateDir() + "/Oskel0.ini"), closes);
        if (!closes) {  // hidden with its state: restored as it was
            started.Window.Restore1Click();
            QCOMPARE(started.State().Registers[1], 42.0);
            return;
        }
        StartedWindow next(StateDir());
        QCOMPARE(next.State().Registers[1], 42.0);
    }

    void TrayExitClosesAHiddenWindow() {
        // Exit closes a window that Minimize already hid in the tray, and still writes the state
        // file.
        StartedWindow started(StateDir(), {}, true);
        QSignalSpy closed(&started.Window, &TfrmMain::Closed);
        started.Window.Minimize1Click();
        started.Window.Exit1Click();
        QCOMPARE(closed.size(), 1);
        QVERIFY(QFile::exists(StateDir() + "/Oskel0.ini"));
    }

    void UnsavableStateAsksBeforeQuitting_data() {
        QTest::addColumn<bool>("quitAnyway");
        QTest::newRow("yes: quits") << true;
        QTest::newRow("no: stays open") << false;
    }

    void UnsavableStateAsksBeforeQuitting() {
        QFETCH(bool, quitAnyway);
        // A folder below a plain file cannot be written, not even by root.
        QFile blocker(StateDir() + "/file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The state folder would lie below a plain file, so saving fails; QuitAnyway sets the
        // answer to the question that follows.
        StartedWindow started(StateDir() + "/file/state");
        started.QuitAnyway = quitAnyway;
        QSignalSpy closed(&started.Window, &TfrmMain::Closed);
        // close() returns whether the window closed. Either way the write error box comes first
        // and the question second.
        QCOMPARE(started.Window.close(), quitAnyway);
        QCOMPARE(closed.size(), quitAnyway ? 1 : 0);
        QCOMPARE(started.Window.isVisible(), !quitAnyway);
        QCOMPARE(started.Boxes.size(), 2);
        QVERIFY2(started.Boxes[0].startsWith("Unable to write to"), qPrintable(started.Boxes[0]));
        QCOMPARE(started.Boxes[1],
                 QStringLiteral("The calculator's state could not be saved. Quit anyway and lose it?"));
    }

    void UnguardedFaultShowsItsBox() {
        StartedWindow started(StateDir());
        // 1 EEX 99 g x² gives 1e198. Squaring again would pass the largest double, so the overflow
        // box appears and X keeps 1e198.
        started.Press({1, Eex, 9, 9, G, Square});
        const double square = started.X();
        started.Press({G, Square});
        QCOMPARE(started.Boxes, QStringList{"Floating point overflow."});
        QCOMPARE(started.X(), square);
    }

    // A pause is a deadline on the host's one timer, not a loop: the window's events run
    // meanwhile, the processor idles, and the pause ends on time.
    void PauseKeepsEventsRunningWithoutSpinning() {
        // f R/S is PSE. Click must return within 500 ms with the host's deadline armed, and the 20
        // ms timer must run while it waits. By the time the deadline clears, at least 999 ms have
        // passed. Process CPU time from std::clock must stay under half the wall time, so the
        // pause did not spin.
        StartedWindow started(StateDir());
        const QtHost& host = started.Window.GetHost();
        bool queuedRan = false;
        QTimer::singleShot(20, &started.Window, [&] { queuedRan = true; });
        QElapsedTimer wall;
        wall.start();
        const std::clock_t cpuBefore = std::clock();
        started.Window.GetCalc().Click(F);
        started.Window.GetCalc().Click(Keycode::RunStop);  // PSE returns at once
        QVERIFY(wall.elapsed() < 500);
        QVERIFY(host.DeadlineArmed());
        QTRY_VERIFY(!host.DeadlineArmed());
        const double cpuMilliseconds = 1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
        const qint64 wallMilliseconds = wall.elapsed();
        QVERIFY(queuedRan);
        QVERIFY(wallMilliseconds >= 999);
        QVERIFY2(cpuMilliseconds < 0.5 * double(wallMilliseconds),
                 qPrintable(QString("CPU %1 ms in %2 ms").arg(cpuMilliseconds).arg(wallMilliseconds)));
    }

    // Closing during a wait (an error message here) saves the state as it stands and closes
    // at once; the wait's end never comes.
    void CloseDuringAWaitClosesAtOnce() {
        StartedWindow started(StateDir());
        started.Window.GetCalc().Click(0);
        // 1/x of 0 starts an error wait. close must hide the window and write the state file
        // without waiting for the wait to end.
        started.Window.GetCalc().Click(15);  // 1/x of 0: "Error 0" for a second
        QVERIFY(started.Window.GetCalc().Waiting());
        started.Window.close();
        QVERIFY(started.Window.isHidden());
        QVERIFY(QFile::exists(StateDir() + "/Oskel0.ini"));
    }

    void PlacementSurvivesARestart() {
        const QPoint place(123, 77);
        {
            StartedWindow first(StateDir());
            first.Window.move(place);
            // QTRY_COMPARE allows for the window system applying the move later. close writes the
            // placement file Oskel.ini, which the second window reads.
            QTRY_COMPARE(first.Window.pos(), place);
            QVERIFY(first.Window.close());
        }
        QVERIFY(QFile::exists(StateDir() + "/Oskel.ini"));
        StartedWindow second(StateDir());
        QCOMPARE(second.Window.pos(), place);
    }

    // The item shows the calculator's choice, and the choice is kept in the placement file at
    // once, so that the next start runs programs as fast.
    void FullSpeedIsCheckableAndKept() {
        // Each pass starts from the file the previous pass wrote. The first pass sees full speed
        // off and turns it on; the second starts with it on and turns it off. The file must hold
        // the new value right after the trigger, before any close.
        for (const bool wanted : {true, false}) {
            StartedWindow started(StateDir());
            const QAction& item = *started.Window.PopupMenu1->Runatfullspeed1;
            QVERIFY(item.isCheckable());
            QCOMPARE(item.isChecked(), !wanted);
            QCOMPARE(started.State().RunAtFullSpeed, !wanted);
            started.Window.PopupMenu1->Runatfullspeed1->trigger();
            QCOMPARE(item.isChecked(), wanted);
            QCOMPARE(started.State().RunAtFullSpeed, wanted);
            QFile placements(StateDir() + "/Oskel.ini");
            QVERIFY(placements.open(QIODevice::ReadOnly));
            QVERIFY(placements.readAll().contains(wanted ? "RunAtFullSpeed=1" : "RunAtFullSpeed=0"));
        }
    }

    // On the desktop host's own clock a long loop ends within a few ticks instead of running
    // for minutes at a line a tick.
    void FullSpeedRunsALongLoopAtOnce() {
        StartedWindow started(StateDir());
        started.Window.PopupMenu1->Runatfullspeed1->trigger();
        // LBL A, DSE, GTO A with I = 5000: 10,000 lines.
        started.Press({G, Keycode::RunStop, F, 21, 11, F, 5, Keycode::GoTo, 11, G, Keycode::RunStop});
        started.Press({5, 0, 0, 0, Keycode::Store, 25, Keycode::GoSub, 11});
        QTRY_VERIFY_WITH_TIMEOUT(!started.Window.GetCalc().RunInProgress(), 10'000);
        QCOMPARE(started.State().Memory[MemI], 0.0);
        QCOMPARE(started.State().ProgramPointer, 3);
    }

    void PlaceOffEveryScreenIsBroughtBack() {
        QFile placements(StateDir() + "/Oskel.ini");
        QVERIFY(placements.open(QIODevice::WriteOnly));
        // A placement of 5000, 4000 must not stick: the window's frame must end up inside its
        // screen's available area.
        placements.write("[frmMain]\nLeft=5000\nTop=4000\nWidth=459\nHeight=289\nState=Normal\n");
        placements.close();
        StartedWindow started(StateDir());
        const QRect screen = started.Window.screen()->availableGeometry();
        QVERIFY2(screen.contains(started.Window.frameGeometry()),
                 qPrintable(QString("%1,%2").arg(started.Window.x()).arg(started.Window.y())));
    }

    void PasteTakesNumbersOnly_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("byShortcut");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("boxes");
        // A comma radix with an exponent is accepted. Text with no number keeps X at the 3 pressed
        // before and shows exactly one box.
        QTest::newRow("1234.5") << "1234.5" << false << 1234.5 << 0;
        QTest::newRow("1,5E3 by Ctrl+V") << "1,5E3" << true << 1500.0 << 0;
        QTest::newRow("abc") << "abc" << false << 3.0 << 1;
    }

    void PasteTakesNumbersOnly() {
        QFETCH(QString, clipboard);
        QFETCH(bool, byShortcut);
        QFETCH(double, x);
        QFETCH(int, boxes);
        StartedWindow started(StateDir());
        started.Press({3});
        QGuiApplication::clipboard()->setText(clipboard);
        if (byShortcut) {
            // Ctrl+V reaches the window's shortcut only while the window is active.
            QVERIFY(QTest::qWaitForWindowActive(&started.Window));
            QTest::keyClick(&started.Window, Qt::Key_V, Qt::ControlModifier);
        } else {
            started.Window.PopupMenu1->Pastefromclipboard1->trigger();
        }
        QCOMPARE(started.X(), x);
        QCOMPARE(started.Boxes.size(), boxes);
        if (boxes > 0) QCOMPARE(started.Boxes[0], QStringLiteral("The clipboard holds no number."));
    }

    void CopyPutsTheDisplayOnTheClipboard() {
        StartedWindow started(StateDir());
        // While digits are being keyed, the number is copied as typed, with grouping but no
        // padding; after ENTER it is copied as formatted, with four decimals.
        started.Press({1, 2, 3, 4, Keycode::Radix, 5, Keycode::ChangeSign});
        started.Window.PopupMenu1->Copytoclipboard1->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-1,234.5"));  // as keyed
        started.Press({Enter});
        started.Window.PopupMenu1->Copytoclipboard1->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-1,234.5000"));
    }
};

}  // namespace
}  // namespace oskel::ui

// Generates main(), which creates the application the widgets need and runs every slot.
QTEST_MAIN(oskel::ui::MainWindowTest)
#include "main_window_test.moc"
