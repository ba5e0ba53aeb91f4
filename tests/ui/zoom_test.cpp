// The calculator's zoom: the sizes and their steps, the window, its parts and hit-testing at
// each size, the menu and the shortcuts, and the zoom kept in "Oskel.ini".
#include "ui/zoom.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "started_window.h"
#include "ui/display_panel.h"
#include "ui/frm_mem.h"
#include "ui/frm_registers.h"
#include "ui/main_menu.h"
#include "ui/menu_button.h"
#include "ui/t_digit.h"
#include "ui/t_frame2.h"

namespace oskel::ui {

namespace {

QString IniText(const QTemporaryDir& folder) {
    QFile file(folder.filePath(QStringLiteral("Oskel.ini")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WriteIni(const QTemporaryDir& folder, const QByteArray& text) {
    QFile file(folder.filePath(QStringLiteral("Oskel.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void StoredText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent");
        const std::pair<const char*, int> cases[] = {
            {"150", 150}, {" 250 ", 250}, {"100", 100},  {"300", 300},  {"175", 100},
            {"abc", 100}, {"", 100},      {"200x", 100}, {"-125", 100}, {"99999999999", 100}};
        for (const auto& [text, percent] : cases)
            QTest::addRow("'%s'", text) << QString::fromLatin1(text) << percent;
    }
    void StoredText() {
        QFETCH(const QString, text);
        QFETCH(const int, percent);
        QCOMPARE(ZoomFromText(text.toStdString()), percent);
    }

    void Steps() {
        QCOMPARE(SteppedZoom(100, 1), 125);
        QCOMPARE(SteppedZoom(250, 1), 300);
        QCOMPARE(SteppedZoom(300, 1), 300);
        QCOMPARE(SteppedZoom(100, -1), 100);
        QCOMPARE(SteppedZoom(200, -1), 150);
        QCOMPARE(SteppedZoom(175, 0), 100);
    }

    // Every part takes the zoom; a click on a key's zoomed place presses that key.
    void WindowAndPartsScale_data() {
        QTest::addColumn<int>("percent");
        for (const int percent : ZoomPercents) QTest::addRow("%d", percent) << percent;
    }
    void WindowAndPartsScale() {
        QFETCH(const int, percent);
        QTemporaryDir folder;
        StartedWindow started(folder.path());
        started.Window.SetZoom(percent);
        QCOMPARE(started.Window.Zoom(), percent);
        QCOMPARE(started.Window.size(), Zoomed(QSize(459, 289), percent));
        QCOMPARE(started.Window.Frame21->size(), Zoomed(QSize(444, 209), percent));
        QCOMPARE(started.Window.Panel2->size(), Zoomed(QSize(309, 56), percent));
        QCOMPARE(started.Window.Panel2->Digit(0)->size(), Zoomed(QSize(27, 39), percent));
        QCOMPARE(started.Window.Panel1->size(), Zoomed(QSize(44, 44), percent));
        QVERIFY(started.Window.rect().contains(started.Window.Frame21->geometry()));
        QVERIFY(started.Window.PopupMenu1->ZoomItem(percent)->isChecked());

        const QRect seven = started.Window.Frame21->KeyRect(7);
        QCOMPARE(seven, Zoomed(QRect(4 + 44 * 6, 22, 40, 30), percent));
        QCOMPARE(started.Window.Frame21->KeycodeAt(seven.bottomRight()), 7);
        QCOMPARE(started.Window.Frame21->KeycodeAt(seven.bottomRight() + QPoint(2, 2)), -1);
        started.ClickKey(7);
        started.ClickKey(Keycode::Enter);
        QCOMPARE(started.X(), 7.0);
    }

    // Ctrl+Plus (or Ctrl+=) and Ctrl+Minus step, stopping at the ends; Ctrl+0 goes back to 100 %.
    // The menu's items choose a size; each change is kept at once.
    void ShortcutsAndMenu() {
        QTemporaryDir folder;
        StartedWindow started(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(&started.Window));
        auto key = [&](Qt::Key k) { QTest::keyClick(&started.Window, k, Qt::ControlModifier); };
        key(Qt::Key_Plus);
        QCOMPARE(started.Window.Zoom(), 125);
        key(Qt::Key_Equal);
        QCOMPARE(started.Window.Zoom(), 150);
        for (int i = 0; i < 5; ++i) key(Qt::Key_Plus);
        QCOMPARE(started.Window.Zoom(), 300);
        key(Qt::Key_Minus);
        QCOMPARE(started.Window.Zoom(), 250);
        key(Qt::Key_0);
        QCOMPARE(started.Window.Zoom(), 100);
        QCOMPARE(started.X(), 0.0);  // none of them reached the calculator as a key

        started.Window.PopupMenu1->ZoomItem(200)->trigger();
        QCOMPARE(started.Window.Zoom(), 200);
        QVERIFY(IniText(folder).contains(QStringLiteral("Zoom=200")));
    }

    // The zoom comes back at the next start, and stays in the file when the places are saved;
    // a bad value means 100 %.
    void KeptInPlacementFile() {
        QTemporaryDir folder;
        {
            StartedWindow started(folder.path());
            started.Window.SetZoom(250);
            started.Window.close();
        }
        QVERIFY(IniText(folder).contains(QStringLiteral("Left=")));
        QVERIFY(IniText(folder).contains(QStringLiteral("Zoom=250")));
        {
            StartedWindow started(folder.path());
            QCOMPARE(started.Window.Zoom(), 250);
            QCOMPARE(started.Window.size(), QSize(1148, 723));
            QCOMPARE(started.Window.RegistersWindow().Zoom(), 250);
        }
        WriteIni(folder, "[frmMain]\nZoom=fast\n");
        StartedWindow started(folder.path());
        QCOMPARE(started.Window.Zoom(), 100);
        QCOMPARE(started.Window.size(), QSize(459, 289));
    }

    // An inspector window lying against the calculator's right edge stays against it.
    void WindowsBesideFollowTheEdge() {
        QTemporaryDir folder;
        StartedWindow started(folder.path());
        TfrmMain& main = started.Window;
        main.move(10, 10);
        main.PopupMenu1->ShowRegisters1->trigger();
        QWidget& registers = main.RegistersWindow();
        registers.move(main.frameGeometry().right() + 1, main.frameGeometry().top() + 20);
        const int gap = registers.frameGeometry().left() - main.frameGeometry().right();
        main.SetZoom(200);
        QCOMPARE(registers.frameGeometry().left() - main.frameGeometry().right(), gap);
    }

    // A window never shown opens beside the calculator as it is when shown: moved and zoomed.
    void NewWindowsOpenBesideTheZoomedCalculator() {
        QTemporaryDir folder;
        StartedWindow started(folder.path());
        TfrmMain& main = started.Window;
        main.move(10, 10);
        main.SetZoom(125);  // room to its right on the offscreen platform's 800 pixels
        main.PopupMenu1->ShowRegisters1->trigger();
        main.PopupMenu1->ShowMemory1->trigger();
        const QRect calculator = main.frameGeometry();
        const QRect registers = main.RegistersWindow().frameGeometry();
        QVERIFY2(registers.left() > calculator.right(), "the registers lie over the calculator");
        QCOMPARE(registers.top(), calculator.top());
        QVERIFY2(main.MemoryWindow().frameGeometry().top() > registers.bottom(),
                 "the memory lies over the registers");
    }
};

}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::ZoomTest)
#include "zoom_test.moc"
