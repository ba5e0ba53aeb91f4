// The calculator as assistive technology sees it: the display read as one element, the
// menu button, the menu from the keyboard, the inspector windows' grids.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/keyboard.h"
#include "started_window.h"
#include "ui/display_panel.h"
#include "ui/frm_about.h"
#include "ui/frm_mem.h"
#include "ui/frm_prog_mem.h"
#include "ui/frm_registers.h"
#include "ui/main_menu.h"
#include "ui/menu_button.h"

namespace oskel::ui {
namespace {

// Short names for the keycodes in the key lists below; the plain integers in those lists go to
// ClickKey or Press as they are.
constexpr int F = Keycode::F, G = Keycode::G, Enter = Keycode::Enter, Eex = Keycode::Eex;
constexpr int Chs = Keycode::ChangeSign, Plus = Keycode::Plus, RunStop = Keycode::RunStop;

// Turns the first argument of each recorded ValueAnnounced emission into text, in order, so a
// whole run of announcements compares in one QCOMPARE.
QStringList Values(const QSignalSpy& announced) {
    QStringList values;
    for (const QList<QVariant>& signal : announced) values << signal.constFirst().toString();
    return values;
}

// Stops the whole run with qFatal instead of returning null, so callers dereference the result
// without checking.
QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (interface == nullptr) qFatal("no accessible interface");
    return interface;
}

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> StateFolder;
    QString StateDir() const { return StateFolder->path(); }

private slots:
    // Each test gets a fresh state folder; replacing the previous QTemporaryDir deletes it along
    // with its folder.
    void init() { StateFolder = std::make_unique<QTemporaryDir>(); }

    void TheDisplayIsOneElementThatReadsAsShown_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");
        // Each row gives the keys clicked and how the display then reads. For example, "exponent
        // entry" types 1.2345 EEX CHS 6 and reads "1.2345 -06", and G RunStop puts the display in
        // program mode, described as "PRGM".
        QTest::newRow("number") << QList<int>{1, 2, Keycode::Radix, 5} << "12.5"
                                << "";
        QTest::newRow("exponent entry")
            << QList<int>{1, Keycode::Radix, 2, 3, 4, 5, Eex, Chs, 6} << "1.2345 -06"
            << "";
        QTest::newRow("f shift") << QList<int>{F} << "0.0000"
                                 << "f";
        QTest::newRow("program mode") << QList<int>{G, RunStop, F, 21, 11} << "001-42.21.11"
                                      << "PRGM";
    }

    void TheDisplayIsOneElementThatReadsAsShown() {
        QFETCH(QList<int>, keys);
        StartedWindow started(StateDir());
        for (const int key : keys) started.ClickKey(key);
        // Lets queued display updates reach Panel2 before it is read.
        QCoreApplication::processEvents();
        QAccessibleInterface* display = Accessible(started.Window.Panel2);
        QCOMPARE(display->role(), QAccessible::StaticText);
        QCOMPARE(display->text(QAccessible::Name), QStringLiteral("Display"));
        QTEST(display->text(QAccessible::Value), "value");
        QTEST(display->text(QAccessible::Description), "description");
        // The digits and the annunciator labels are what the value and description say.
        QCOMPARE(display->childCount(), 0);
    }

    // One announcement per change of what the display reads, none for a key that leaves it;
    // an error message is told as it shows, and so is the display it gives way to.
    void EachChangeIsAnnouncedOnce() {
        StartedWindow started(StateDir());
        QCoreApplication::processEvents();  // the start is told
        // The spy is attached after the start has been announced, so that announcement is not
        // counted.
        QSignalSpy announced(started.Window.Panel2, &DisplayPanel::ValueAnnounced);
        for (const int key : {2, Enter, Enter, 3, Plus, 0, Keycode::Divide}) {
            started.ClickKey(key);
            QCoreApplication::processEvents();
        }
        // Trace: 2 gives "2", the first Enter "2.0000", and the second Enter leaves the display
        // unchanged, so nothing is announced. Then 3 gives "3", + gives "5.0000", 0 gives "0", and
        // dividing by it gives "Error 0" and then "0.0000".
        QCOMPARE(Values(announced), (QStringList{"2", "2.0000", "3", "5.0000", "0", "Error 0", "0.0000"}));
    }

    // During a run the display changes on every step: only the result is told.
    void ARunAnnouncesOnlyItsResult() {
        StartedWindow started(StateDir());
        // LBL A, 7 ENTER 1 + 1 +, RTN: nine steps whose display changes.
        started.Press({G, RunStop, F, 21, 11, 7, Enter, 1, Plus, 1, Plus, G, Keycode::GoSub, G, RunStop});
        QCoreApplication::processEvents();
        QSignalSpy announced(started.Window.Panel2, &DisplayPanel::ValueAnnounced);
        started.ClickKey(Keycode::GoSub);
        started.ClickKey(11);  // A
        // The run goes on while events are processed, so the test polls until it stops. 7 + 1 + 1
        // leaves 9, announced once as "9.0000".
        QTRY_VERIFY(!started.Window.GetCalc().RunInProgress());
        QCOMPARE(Values(announced), QStringList{"9.0000"});
    }

    void TheMenuButtonIsAButtonThatOpensTheMenu() {
        StartedWindow started(StateDir());
        started.Window.move(50, 50);
        QAccessibleInterface* button = Accessible(started.Window.Panel1);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Menu"));
        QAccessibleActionInterface* actions = button->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Presses through the accessibility action rather than a mouse click, as assistive
        // technology would.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(started.Window.PopupMenu1->isVisible());
    }

    void TheMenuOpensFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }

    void TheMenuOpensFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        StartedWindow started(StateDir());
        // The menu position is checked against window coordinates mapped to the screen, so the
        // window is placed first.
        started.Window.move(50, 50);
        QTest::keyClick(&started.Window, Qt::Key(key), modifiers);
        MainMenu& menu = *started.Window.PopupMenu1;
        QTRY_VERIFY(menu.isVisible());
        const QPoint below = started.Window.mapToGlobal(QPoint(400, 60));
        // The menu must open at window point (400, 60), allowing one pixel either way.
        QVERIFY(qAbs(menu.pos().x() - below.x()) <= 1 && qAbs(menu.pos().y() - below.y()) <= 1);
        // Chosen from the keyboard: the first item is active, the arrows go on from it.
        QCOMPARE(menu.activeAction(), menu.Copytoclipboard1);
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(menu.activeAction(), menu.Pastefromclipboard1);
        menu.hide();
    }

    // Keys typed after the About box or the help window closed reach the calculator.
    void ClosingADialogGivesTheKeyboardBack() {
        StartedWindow started(StateDir());
        TfrmMain& main = started.Window;
        // Fires once events are next processed and accepts the About box that the menu action
        // opens.
        QTimer::singleShot(0, &main, [&main] { main.AboutBox().accept(); });
        main.PopupMenu1->About1->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        main.PopupMenu1->OskelWhelp1->trigger();
        QTRY_VERIFY(QApplication::activeWindow() != &main);
        // Whatever window became active is taken to be the help window; closing it must make the
        // main window active again.
        QApplication::activeWindow()->close();
        QTRY_COMPARE(QApplication::activeWindow(), &main);
    }

    void TheGridsAreNamedAndTheirRowsHeaded_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("cell");
        QTest::newRow("stack") << "registers"
                               << "Stack registers" << 3 << 1 << "x"
                               << "2.000000000E+0";
        QTest::newRow("memory") << "memory"
                                << "Storage registers" << 1 << 1 << "1"
                                << "2.000000000E+0";
        QTest::newRow("program") << "program"
                                 << "Program steps" << 0 << 2 << "001"
                                 << "f LBL A";
    }

    void TheGridsAreNamedAndTheirRowsHeaded() {
        QFETCH(QString, window);
        QFETCH(int, row);
        QFETCH(int, column);
        StartedWindow started(StateDir());
        // R1 = 2, x = 2, and a program whose first step is LBL A.
        started.Press({2, Keycode::Store, 1, G, RunStop, F, 21, 11, G, RunStop});
        TfrmMain& main = started.Window;
        // The "window" column picks the grid: registers gives grdRegs, memory gives Grid, and
        // anything else gives the program grid.
        QTableView& grid = window == "registers" ? main.RegistersWindow().grdRegs()
                           : window == "memory"  ? main.MemoryWindow().Grid()
                                                 : main.ProgramWindow().grdProg();
        grid.window()->show();
        // Called for every row, so the program grid holds the entered step before any cell is
        // read.
        main.ProgramWindow().UpdateMe(true);
        QAccessibleInterface* table = Accessible(&grid);
        QTEST(table->text(QAccessible::Name), "name");
        // Row and column are model positions. In the program row, cell (0, 2) reads "f LBL A" and
        // its row header reads "001".
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
        QVERIFY(cell != nullptr);
        QTEST(cell->text(QAccessible::Name), "cell");
        const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->rowHeaderCells();
        // The header cells are handed out new; registered, the cache deletes them.
        for (QAccessibleInterface* header : headers) QAccessible::registerAccessibleInterface(header);
        QCOMPARE(headers.size(), 1);
        QTEST(headers.constFirst()->text(QAccessible::Name), "header");
    }
};

}  // namespace
}  // namespace oskel::ui

// Creates the QApplication the widgets need and runs each private slot as a test, calling init
// before each one.
QTEST_MAIN(oskel::ui::AccessibilityTest)
#include "accessibility_test.moc"
