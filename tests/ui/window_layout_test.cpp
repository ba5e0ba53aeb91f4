// Where the calculator and its windows go at every zoom: the rule as frames in and out, on
// the screens of a laptop and a desktop, reached by the menu, by the keys and at start; then
// the windows themselves on the screen this program is started with (see CMakeLists.txt).
#include "ui/window_layout.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "started_window.h"
#include "ui/frm_mem.h"
#include "ui/frm_prog_mem.h"
#include "ui/frm_registers.h"
#include "ui/frm_tape.h"
#include "ui/help_window.h"
#include "ui/main_menu.h"
#include "ui/zoom.h"
#include "ui/zoomed_size.h"

namespace oskel::ui {

namespace {

constexpr QSize CalculatorAt100(459, 289);
constexpr QSize Frame(2, 22);  // a window manager's borders and caption: not zoomed

// The inspector windows' insides at 100 %, as sizes grow with the zoom.
struct Inspector {
    const char* Name;
    QSize At100;
};
constexpr Inspector Inspectors[] = {
    {"Registers", {162, 72}}, {"Memory", {152, 380}}, {"Program", {207, 320}}, {"Tape", {230, 260}}};

QSize FrameAt(const Inspector& window, int percent) {
    return Zoomed(window.At100, percent) + Frame;
}

// The places a user or the first start gives at 100 %: registers and memory against the
// calculator's right edge, the program left of it with a gap, the tape below it.
QList<QRect> PlacesAround(const QRect& calculator) {
    const QSize registers = FrameAt(Inspectors[0], 100);
    return {QRect(QPoint(calculator.right() + 1, calculator.top()), registers),
            QRect(QPoint(calculator.right() + 1, calculator.top() + registers.height() + 8),
                  FrameAt(Inspectors[1], 100)),
            QRect(QPoint(calculator.left() - 8 - FrameAt(Inspectors[2], 100).width(), calculator.top()),
                  FrameAt(Inspectors[2], 100)),
            QRect(QPoint(calculator.left(), calculator.bottom() + 9), FrameAt(Inspectors[3], 100))};
}

enum class Way { Menu, Keys, Start };

struct Case {
    const char* Name;
    QRect Area;         // the screen less a panel at its bottom
    QPoint Calculator;  // at 100 %: the first place, or one the placement file kept
    Way Reached;
};

GroupPlaces Zoom(const QRect& calculator, const QList<QRect>& windows, int percent, const QRect& area) {
    QList<GroupWindow> group;
    // A window taller than the screen scrolls instead.
    for (qsizetype i = 0; i < windows.size(); ++i)
        group.append({windows[i],
                      FrameAt(Inspectors[i], percent).boundedTo(QSize(area.width(), area.height())), true});
    return ArrangedGroup(calculator, Zoomed(CalculatorAt100, FittingZoom(percent, CalculatorAt100, area)),
                         group, area);
}

bool RoomBeside(const QRect& window, const QRect& calculator, const QRect& area) {
    return area.right() - calculator.right() >= window.width() ||
           calculator.left() - area.left() >= window.width() ||
           area.bottom() - calculator.bottom() >= window.height() ||
           calculator.top() - area.top() >= window.height();
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void Rule_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("calculator");
        QTest::addColumn<int>("way");
        const QRect laptop(0, 0, 1366, 768 - 28);
        const QRect desktop(0, 0, 1920, 1200 - 28);
        const Case cases[] = {
            {"laptop, first place, menu", laptop, {349, 205}, Way::Menu},
            {"laptop, first place, keys", laptop, {349, 205}, Way::Keys},
            {"laptop, first place, start", laptop, {349, 205}, Way::Start},
            {"laptop, kept place right, menu", laptop, {880, 400}, Way::Menu},
            {"laptop, kept place right, start", laptop, {880, 400}, Way::Start},
            {"desktop, first place, menu", desktop, {349, 205}, Way::Menu},
            {"desktop, first place, keys", desktop, {349, 205}, Way::Keys},
            {"desktop, first place, start", desktop, {349, 205}, Way::Start},
            {"desktop, kept place bottom right, keys", desktop, {1400, 850}, Way::Keys},
            {"desktop, kept place bottom right, start", desktop, {1400, 850}, Way::Start},
        };
        for (const Case& c : cases)
            QTest::newRow(c.Name) << c.Area << c.Calculator << static_cast<int>(c.Reached);
    }
    // Every window on the screen whole, none over the calculator where a side has room for it,
    // the calculator as large as the screen allows, and snapped windows still snapped.
    void Rule() {
        QFETCH(const QRect, area);
        QFETCH(const QPoint, calculator);
        QFETCH(const int, way);
        GroupPlaces places{QRect(calculator, CalculatorAt100),
                           PlacesAround(QRect(calculator, CalculatorAt100))};
        const QList<int> steps =
            static_cast<Way>(way) == Way::Keys ? QList<int>{125, 150, 200, 250, 300} : QList<int>{300};
        for (const int percent : steps) places = Zoom(places.Calculator, places.Windows, percent, area);
        if (static_cast<Way>(way) == Way::Start) {
            // Started at a zoom kept from a larger screen, the calculator placed by the file.
            const QRect kept(calculator, Zoomed(CalculatorAt100, 300));
            QList<QRect> windows = PlacesAround(QRect(calculator, CalculatorAt100));
            for (qsizetype i = 0; i < windows.size(); ++i)
                windows[i] = FollowingFrame(windows[i], FrameAt(Inspectors[i], 300),
                                            QRect(calculator, CalculatorAt100), kept);
            QCOMPARE(Zoom(kept, windows, 300, area).Calculator, places.Calculator);
        }
        const int zoom = FittingZoom(300, CalculatorAt100, area);
        QCOMPARE(places.Calculator.size(), Zoomed(CalculatorAt100, zoom));
        QVERIFY2(area.contains(places.Calculator), "the calculator is not wholly on the screen");
        for (qsizetype i = 0; i < places.Windows.size(); ++i) {
            const QRect& window = places.Windows[i];
            const char* name = Inspectors[i].Name;
            QVERIFY2(area.contains(window), name);
            if (RoomBeside(window, places.Calculator, area))
                QVERIFY2(!window.intersects(places.Calculator), name);
        }
        // The registers lay against the calculator's right edge: where they still fit there, they still do.
        if (area.right() - places.Calculator.right() >= places.Windows[0].width())
            QCOMPARE(places.Windows[0].left(), places.Calculator.right() + 1);

        // And back to 100 %: the windows come back against the calculator as they were.
        const GroupPlaces back = Zoom(places.Calculator, places.Windows, 100, area);
        QCOMPARE(back.Calculator.size(), CalculatorAt100);
        for (qsizetype i = 0; i < back.Windows.size(); ++i)
            QVERIFY2(area.contains(back.Windows[i]), Inspectors[i].Name);
    }

    void LargestZoomThatFits() {
        QCOMPARE(FittingZoom(300, CalculatorAt100, QRect(0, 0, 1920, 1172)), 300);
        QCOMPARE(FittingZoom(300, CalculatorAt100, QRect(0, 0, 1366, 740)), 250);
        QCOMPARE(FittingZoom(200, CalculatorAt100, QRect(0, 0, 1366, 740)), 200);
        QCOMPARE(FittingZoom(300, CalculatorAt100, QRect(0, 0, 800, 600)), 150);
        QCOMPARE(FittingZoom(300, CalculatorAt100, QRect(0, 0, 320, 200)), 100);
    }

    // The screen holding most of the calculator is its screen, not the first one.
    void ScreenHoldingMost() {
        const QList<QRect> screens{QRect(0, 0, 1920, 1200), QRect(1920, 0, 1366, 768)};
        QCOMPARE(AreaHoldingMost(QRect(1800, 100, 459, 289), screens), screens[1]);
        QCOMPARE(AreaHoldingMost(QRect(1500, 100, 459, 289), screens), screens[0]);
        QCOMPARE(AreaHoldingMost(QRect(5000, 5000, 459, 289), screens), screens[1]);
        QCOMPARE(AreaHoldingMost(QRect(0, 0, 10, 10), {}), QRect());
    }

    // The help opens on the side with room, narrowed to it when a page still fits, on the screen.
    void HelpBeside() {
        const QRect area(0, 0, 1920, 1172);
        const QRect left(0, 0, 459, 289);
        QCOMPARE(BesideCalculator({980, 660}, left, area, 8, 560), QRect(467, 0, 980, 660));
        const QRect right(1400, 300, 459, 289);
        QCOMPARE(BesideCalculator({980, 660}, right, area, 8, 560), QRect(412, 300, 980, 660));
        const QRect middle(700, 100, 459, 289);
        QCOMPARE(BesideCalculator({980, 660}, middle, area, 8, 560).width(), 753);
        // At 300 % neither side has room for a page: on the screen all the same.
        const QRect large(0, 0, 1377, 867);
        const QRect help = BesideCalculator({2940, 1980}, large, area, 8, 1680);
        QVERIFY(area.contains(help));
        QCOMPARE(help.size(), area.size());
    }

    // The windows themselves on this program's screen: the calculator at the largest zoom the
    // screen holds, every window shown on it, and the tape's columns whole after 300 % -> 100 %.
    void WindowsOnThisScreen_data() {
        QTest::addColumn<bool>("placementFile");
        QTest::newRow("fresh") << false;
        QTest::newRow("placement file kept at 300 %") << true;
    }
    void WindowsOnThisScreen() {
        QFETCH(const bool, placementFile);
        QTemporaryDir folder;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QFile ini(folder.filePath(QStringLiteral("Oskel.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(placementFile
                      ? "[frmMain]\nLeft=400\nTop=250\nZoom=300\n[frmRegisters]\nLeft=1777\nTop=250\n"
                        "[frmTape]\nLeft=400\nTop=1117\nWidth=690\nHeight=780\n"
                      : "[frmMain]\nZoom=300\n");
        ini.close();
        StartedWindow started(folder.path());
        TfrmMain& main = started.Window;
        QCOMPARE(main.Zoom(), FittingZoom(300, CalculatorAt100, area));
        QVERIFY2(area.contains(main.frameGeometry()), "the calculator is not wholly on the screen");
        started.Press({1, Keycode::Enter, 2, Keycode::Plus});
        for (QAction* item : {main.PopupMenu1->ShowRegisters1, main.PopupMenu1->ShowMemory1,
                              main.PopupMenu1->ShowProgrammemory1, main.PopupMenu1->ShowTape1}) {
            item->trigger();
            QCoreApplication::processEvents();
        }
        for (const QWidget* window :
             {static_cast<QWidget*>(&main.RegistersWindow()), static_cast<QWidget*>(&main.MemoryWindow()),
              static_cast<QWidget*>(&main.ProgramWindow()), static_cast<QWidget*>(&main.TapeWindow())}) {
            const QRect frame = window->frameGeometry();
            QVERIFY2(area.contains(frame), qPrintable(window->windowTitle()));
            if (RoomBeside(frame, main.frameGeometry(), area))
                QVERIFY2(!frame.intersects(main.frameGeometry()), qPrintable(window->windowTitle()));
        }

        main.SetZoom(100);
        const QPlainTextEdit& paper = main.TapeWindow().Paper();
        QVERIFY2(paper.viewport()->width() >= paper.fontMetrics().horizontalAdvance(
                                                  QString(static_cast<qsizetype>(PaperTape::Width), u'0')),
                 "the tape's columns are cut");
        // Its size at 100 %, the file's 690 pixels at 300 % included.
        QCOMPARE(main.TapeWindow().width(), std::max(230, main.TapeWindow().minimumSizeHint().width()));
        if (!placementFile) QCOMPARE(main.TapeWindow().height(), 260);
        // The user's own size, in the calculator's units: three times as large at 300 %.
        main.TapeWindow().resize(300, 200);
        main.SetZoom(300);
        main.SetZoom(100);
        QCOMPARE(main.TapeWindow().size(), QSize(300, 200));
    }

    // The help at the largest zoom this screen holds, reached by the menu, by the keys or at
    // start: the same size whichever way (its own, at the zoom, within the screen), wholly on
    // the screen, its text at the zoom; and back at 100 % its own size beside the calculator.
    void HelpOnThisScreen_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("menu") << static_cast<int>(Way::Menu);
        QTest::newRow("keys") << static_cast<int>(Way::Keys);
        QTest::newRow("start") << static_cast<int>(Way::Start);
    }
    void HelpOnThisScreen() {
        QFETCH(const int, way);
        QTemporaryDir folder;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        if (static_cast<Way>(way) == Way::Start) {
            QFile ini(folder.filePath(QStringLiteral("Oskel.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[frmMain]\nZoom=300\n");
        }
        StartedWindow started(folder.path());
        TfrmMain& main = started.Window;
        main.OskelWhelp1Click();
        QCoreApplication::processEvents();
        auto* help = main.findChild<HelpWindow*>();
        QVERIFY(help != nullptr);
        if (static_cast<Way>(way) == Way::Menu) main.PopupMenu1->ZoomItem(300)->trigger();
        if (static_cast<Way>(way) == Way::Keys)
            for (int step = 0; step < 5; ++step) main.PopupMenu1->ZoomIn1->trigger();
        QCoreApplication::processEvents();

        const int zoom = FittingZoom(300, CalculatorAt100, area);
        QCOMPARE(main.Zoom(), zoom);
        QCOMPARE(help->Zoom(), zoom);
        QCOMPARE(help->size(), Zoomed(QSize(980, 660), zoom).boundedTo(area.size() - FrameRoom(*help)));
        QVERIFY2(area.contains(help->frameGeometry()), "the help is not wholly on the screen");

        main.SetZoom(100);
        QCoreApplication::processEvents();
        QCOMPARE(help->size(), QSize(980, 660));
        const QRect frame = help->frameGeometry();
        QVERIFY2(area.contains(frame), "the help is not wholly on the screen");
        if (RoomBeside(frame, main.frameGeometry(), area))
            QVERIFY2(!frame.intersects(main.frameGeometry()), "the help lies over the calculator");
    }
};

}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::WindowLayoutTest)
#include "window_layout_test.moc"
