// The stack and storage register windows: their labels, their values after key presses
// (shown or not), their frames and where the keyboard focus goes.

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "engine/keyboard.h"
#include "qt_calculator.h"
#include "started_window.h"
#include "ui/frm_mem.h"
#include "ui/frm_prog_mem.h"
#include "ui/frm_registers.h"
#include "ui/frm_tape.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/tool_window.h"

namespace oskel::ui {

namespace {

using Column = std::vector<QString>;

Column ColumnOf(const QTableView& grid, int column) {
    Column texts;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        texts.push_back(grid.model()->index(row, column).data().toString());
    return texts;
}

QString Cell(const QTableView& grid, int row) {
    return grid.model()->index(row, 1).data().toString();
}

using MainWindow = StartedWindow;

// Each menu item with the window it shows.
QList<std::pair<QAction*, QWidget*>> Items(MainWindow& main) {
    TfrmMain& window = main.Window;
    return {{window.PopupMenu1->ShowRegisters1, &window.RegistersWindow()},
            {window.PopupMenu1->ShowMemory1, &window.MemoryWindow()},
            {window.PopupMenu1->ShowProgrammemory1, &window.ProgramWindow()},
            {window.PopupMenu1->ShowTape1, &window.TapeWindow()}};
}

}  // namespace

class InspectorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Machine = std::make_unique<testing::QtCalculator>();
        Main = std::make_unique<QWidget>();
        Registers = std::make_unique<TfrmRegisters>(Machine->Calc, Machine->Host, Main.get());
        Memory = std::make_unique<TfrmMem>(Machine->Calc, Machine->Host, Main.get());
    }

    void cleanup() {
        Memory.reset();
        Registers.reset();
        Main.reset();
        Machine.reset();
    }

    void RegistersShowTheStackAfterAKey() {
        Machine->Press({1, Keycode::Enter, 2});
        QCOMPARE(ColumnOf(Registers->grdRegs(), 0), (Column{"t", "z", "y", "x", "", "LSTx"}));
        QCOMPARE(ColumnOf(Registers->grdRegs(), 1),
                 (Column{"0.000000000E+0", "0.000000000E+0", "1.000000000E+0", "2.000000000E+0", "",
                         "0.000000000E+0"}));
        Machine->Press({Keycode::Plus});
        QCOMPARE(Cell(Registers->grdRegs(), 3), "3.000000000E+0");
        QCOMPARE(Cell(Registers->grdRegs(), 5), "2.000000000E+0");
    }

    void MemoryShowsTheStorageRegistersAndI() {
        Machine->Press({5, Keycode::Store, Keycode::Radix, 3});
        Column labels;
        for (int row = 0; row < 20; ++row) labels.push_back(QString::number(row));
        labels.insert(labels.end(), {"", "I"});
        QCOMPARE(ColumnOf(Memory->grdMem(), 0), labels);
        QCOMPARE(Cell(Memory->grdMem(), 13), "5.000000000E+0");
        QCOMPARE(Cell(Memory->grdMem(), 3), "0.000000000E+0");
        Machine->Press({Keycode::Store, Keycode::Index});
        QCOMPARE(Cell(Memory->grdMem(), 21), "5.000000000E+0");
    }

    // The windows follow every refresh while hidden, so showing one needs no key.
    void AWindowShownLaterHoldsCurrentValues() {
        QVERIFY(!Registers->isVisible() && !Memory->isVisible());
        Machine->Press({7, Keycode::Store, 4, Keycode::Enter, 1, Keycode::Minus});
        Registers->show();
        Memory->show();
        QCOMPARE(Cell(Registers->grdRegs(), 3), "6.000000000E+0");
        QCOMPARE(Cell(Registers->grdRegs(), 5), "1.000000000E+0");
        QCOMPARE(Cell(Memory->grdMem(), 4), "7.000000000E+0");
        // A window built after the keys shows them too.
        const TfrmMem late(Machine->Calc, Machine->Host, Main.get());
        QCOMPARE(Cell(late.grdMem(), 4), "7.000000000E+0");
    }

    void FramesAndGridsAreSizedToTheirRows_data() {
        QTest::addColumn<bool>("registers");
        QTest::addColumn<int>("labelWidth");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Registers") << true << 30 << 14 << 6 << "Registers";
        QTest::newRow("Memory") << false << 20 << 18 << 22 << "Memory";
    }

    void FramesAndGridsAreSizedToTheirRows() {
        QFETCH(bool, registers);
        QFETCH(int, labelWidth);
        QFETCH(int, rowHeight);
        QFETCH(int, rows);
        QFETCH(QString, caption);
        ValueWindow& window = registers ? static_cast<ValueWindow&>(*Registers) : *Memory;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QTableView& grid = window.Grid();
        QCOMPARE(window.windowTitle(), caption);
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::Tool) && flags.testFlag(Qt::WindowStaysOnTopHint));
        for (const Qt::WindowType button :
             {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(!flags.testFlag(button));
        // The value column takes what the caption needs beyond the grid's own width.
        QCOMPARE(grid.columnWidth(0), labelWidth);
        QCOMPARE(grid.columnWidth(1),
                 std::max(130, CaptionWidth(caption) - 2 * grid.frameWidth() - labelWidth));
        QCOMPARE(grid.rowHeight(rows - 1), rowHeight);
        // Every row visible without scrolling, and the window no larger than its grid.
        QCOMPARE(grid.viewport()->height(), rows * rowHeight);
        QCOMPARE(grid.viewport()->width(), labelWidth + grid.columnWidth(1));
        QVERIFY(!grid.verticalScrollBar()->isVisible() && !grid.horizontalScrollBar()->isVisible());
        QCOMPARE(window.size(), grid.size());
    }

    // Leaving the Registers grid hands the keyboard back to the calculator; leaving the
    // Memory grid does not.
    void LeavingAGridAndTheFocus_data() {
        QTest::addColumn<bool>("registers");
        QTest::addColumn<bool>("focusReturns");
        QTest::newRow("Registers") << true << true;
        QTest::newRow("Memory") << false << false;
    }

    void LeavingAGridAndTheFocus() {
        QFETCH(bool, registers);
        QFETCH(bool, focusReturns);
        ValueWindow& window = registers ? static_cast<ValueWindow&>(*Registers) : *Memory;
        Main->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&window.Grid(), &leave);
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), focusReturns ? Main.get() : &window);
    }

    // ---- In the calculator's window ----

    void MenuItemsShowAndHideTheirWindows() {
        const QTemporaryDir folder;
        MainWindow main(folder.path());
        for (const auto& [item, window] : Items(main)) {
            QVERIFY(!item->isChecked() && !window->isVisible());
            item->trigger();
            QVERIFY(item->isChecked() && window->isVisible());
            item->trigger();
            QVERIFY(!item->isChecked() && !window->isVisible());
        }
    }

    // None is made on the way to the first paint; made later, a window shows the calculator
    // as it is then.
    void WindowsAreMadeWhenFirstShown() {
        const QTemporaryDir folder;
        MainWindow main(folder.path());
        const auto madeWindows = [&main] {
            const QWidgetList children = main.Window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            return std::count_if(children.begin(), children.end(),
                                 [](const QWidget* child) { return dynamic_cast<const ToolWindow*>(child); });
        };
        QCOMPARE(madeWindows(), 0);
        main.Press({1, Keycode::Enter, 2, Keycode::Plus});
        main.Window.PopupMenu1->ShowRegisters1->trigger();
        QCOMPARE(madeWindows(), 4);
        QVERIFY(main.Window.RegistersWindow().isVisible());
        QCOMPARE(Cell(main.Window.RegistersWindow().grdRegs(), 3), "3.000000000E+0");
    }

    // A frame shows its caption whole: each window is at least as wide as its caption needs.
    void WindowsAreWideEnoughForTheirCaptions() {
        const QTemporaryDir folder;
        MainWindow main(folder.path());
        QStringList captions;
        for (const auto& [item, window] : Items(main)) {
            item->trigger();
            captions << window->windowTitle();
            QVERIFY2(window->width() >= CaptionWidth(window->windowTitle()),
                     qPrintable(window->windowTitle()));
            window->resize(1, window->height());  // nor can the user make it narrower
            QVERIFY2(window->width() >= CaptionWidth(window->windowTitle()),
                     qPrintable(window->windowTitle()));
        }
        QCOMPARE(captions, (QStringList{"Registers", "Memory", "Program memory", "Tape"}));
        QVERIFY(CaptionWidth("Program memory") > CaptionWidth("Memory"));
        QVERIFY(CaptionWidth("Memory") > CaptionWidth(""));
    }

    // A window the window manager minimised anyway comes back on its item, its check kept on.
    void ItemBringsBackAMinimisedWindow() {
        const QTemporaryDir folder;
        MainWindow main(folder.path());
        for (const auto& [item, window] : Items(main)) {
            item->trigger();
            window->showMinimized();
            item->trigger();
            QVERIFY(item->isChecked());
            QVERIFY(window->isVisible() && !window->isMinimized());
        }
    }

    void ToolWindowsHaveNoMinimiseOrMaximiseButtons() {
        const QTemporaryDir folder;
        MainWindow main(folder.path());
        for (const auto& [item, window] : Items(main)) {
            const Qt::WindowFlags flags = window->windowFlags();
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(!flags.testAnyFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint));
        }
    }

    // Minimize and ON under /s take the shown inspector windows along; Restore, or the
    // calculator brought back from the task bar, shows exactly those again.
    void HidingTheCalculatorHidesTheShownWindows_data() {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("byOnKey");
        QTest::newRow("Minimize to the tray") << true << false;
        QTest::newRow("ON under /s") << true << true;
        QTest::newRow("Minimize without a tray") << false << false;
    }

    void HidingTheCalculatorHidesTheShownWindows() {
        QFETCH(bool, tray);
        QFETCH(bool, byOnKey);
        const QTemporaryDir folder;
        MainWindow main(folder.path(), QStringLiteral("/s"), tray);
        const auto items = Items(main);
        items[0].first->trigger();
        items[2].first->trigger();
        if (byOnKey)
            main.Press({Keycode::On});
        else
            main.Window.Minimize1Click();
        QTRY_VERIFY(main.Window.HiddenToTray());
        for (const auto& [item, window] : items) QVERIFY(!window->isVisible());
        if (tray) {
            main.Window.Restore1Click();
        } else {
            main.Window.showNormal();  // as the task bar brings it back
        }
        QVERIFY(!main.Window.HiddenToTray());
        const bool shown[] = {true, false, true};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(items[i].second->isVisible(), shown[i]);
            QCOMPARE(items[i].first->isChecked(), shown[i]);
        }
    }

    // Quitting closes every window, and the inspector windows must let it (they refuse only
    // the window manager's close).
    void QuittingClosesThem() {
        const QTemporaryDir folder;
        MainWindow main(folder.path());
        for (const auto& [item, window] : Items(main)) item->trigger();
        QApplication::closeAllWindows();
        for (const auto& [item, window] : Items(main)) QVERIFY(!window->isVisible());
        QVERIFY(!main.Window.isVisible());
    }

    void ReinitHidesEveryInspectorWindow() {
        const QTemporaryDir folder;
        MainWindow main(folder.path());
        for (const auto& [item, window] : Items(main)) item->trigger();
        main.Window.PopupMenu1->Reinit1->trigger();
        for (const auto& [item, window] : Items(main)) QVERIFY(!item->isChecked() && !window->isVisible());
    }

    // The windows come back where they were, whether still shown at the end or not.
    void PlacesAreKeptAfterARestart() {
        const QTemporaryDir folder;
        const QList<QPoint> places{{620, 40}, {620, 200}, {40, 400}, {300, 520}};
        {
            MainWindow main(folder.path());
            for (int i = 0; const auto& [item, window] : Items(main)) {
                item->trigger();
                window->move(places[i++]);
            }
            main.Window.PopupMenu1->ShowMemory1->trigger();
            QVERIFY(main.Window.close());
        }
        MainWindow again(folder.path());
        for (int i = 0; const auto& [item, window] : Items(again)) {
            QVERIFY(!window->isVisible());
            QCOMPARE(window->pos(), places[i++]);
        }
    }

    // A placement file with the most extreme values: every window starts on the screen, no
    // larger than it, and shows when its item is checked, none minimised.
    void ExtremePlacesStartOnTheScreen() {
        const QTemporaryDir folder;
        QFile placements(folder.filePath("Oskel.ini"));
        QVERIFY(placements.open(QIODevice::WriteOnly));
        placements.write(
            "[frmMain]\nLeft=2147483647\nTop=-2147483648\nState=Maximized\n"
            "[frmRegisters]\nLeft=-2147483648\nTop=2147483647\nWidth=2147483647\nHeight=-1\n"
            "[frmMem]\nLeft=0x7fffffff\nTop=0x80000000\nState=Minimized\n"
            "[frmProgMem]\nLeft=10\nTop=10\nWidth=100000\nHeight=100000\nState=Minimized\n");
        placements.close();
        MainWindow main(folder.path());
        QList<QWidget*> windows{&main.Window};
        for (const auto& [item, window] : Items(main)) {
            item->trigger();
            windows << window;
        }
        for (const QWidget* window : std::as_const(windows)) {
            const QRect screen = window->screen()->availableGeometry();
            const QRect frame = window->frameGeometry();
            QVERIFY2(window->isVisible() && !window->isMinimized(), qPrintable(window->objectName()));
            // The frame's margins are not known before a window first shows: the window itself fits.
            QVERIFY2(window->width() <= screen.width() && window->height() <= screen.height(),
                     qPrintable(window->objectName() + QDebug::toString(frame)));
            const QRect seen = frame.intersected(screen);
            QVERIFY2(seen.width() >= 60 && seen.height() >= 30, qPrintable(window->objectName()));
        }
    }

private:
    std::unique_ptr<testing::QtCalculator> Machine;
    std::unique_ptr<QWidget> Main;
    std::unique_ptr<TfrmRegisters> Registers;
    std::unique_ptr<TfrmMem> Memory;
};

}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::InspectorWindowsTest)
#include "inspector_windows_test.moc"
