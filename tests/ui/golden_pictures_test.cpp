// The look of the calculator under test: each window in fixed states, at 100 %, 200 % and 300 %,
// compared with a PNG under tests/ui/golden/ (see picture_compare.h for the tolerance).
//
//   OSKEL_UPDATE_GOLDEN=1   writes the pictures as the new goldens (scripts/update_golden.sh),
//                           and the README's screenshots into docs/
//   OSKEL_GOLDEN_DIFFS      where a failing case leaves expected | got | difference
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "display/digit_writer.h"
#include "picture_compare.h"
#include "started_window.h"
#include "ui/display_panel.h"
#include "ui/fonts.h"
#include "ui/frm_about.h"
#include "ui/frm_mem.h"
#include "ui/frm_prog_mem.h"
#include "ui/frm_registers.h"
#include "ui/frm_tape.h"
#include "ui/help_window.h"
#include "ui/main_menu.h"
#include "ui/t_frame2.h"
#include "ui/zoom.h"

namespace oskel::ui {

namespace {

using testing::ComparePictures;
using testing::PictureComparison;

bool UpdatingGoldens() {
    return qEnvironmentVariableIntValue("OSKEL_UPDATE_GOLDEN") != 0;
}

QString DiffFolder() {
    const QString chosen = qEnvironmentVariable("OSKEL_GOLDEN_DIFFS");
    return chosen.isEmpty() ? QStringLiteral(OSKEL_GOLDEN_DIFFS) : chosen;
}

// Compares the picture with its golden one, or writes it when the goldens are being made.
void CheckPicture(const QImage& got, const QString& name) {
    const QString golden = QStringLiteral(OSKEL_GOLDEN_DIR "/%1.png").arg(name);
    if (UpdatingGoldens()) {
        QVERIFY(QDir().mkpath(QStringLiteral(OSKEL_GOLDEN_DIR)));
        QVERIFY2(got.save(golden), qPrintable(golden));
        return;
    }
    const QImage expected(golden);
    QVERIFY2(!expected.isNull(),
             qPrintable(golden + QStringLiteral(" is missing: run scripts/update_golden.sh")));
    const PictureComparison comparison = ComparePictures(expected, got);
    if (comparison.Matches()) return;
    const QString folder = DiffFolder();
    QDir().mkpath(folder);
    const QString sideBySide = folder + QStringLiteral("/%1.png").arg(name);
    testing::SideBySide(expected, got, comparison.Difference).save(sideBySide);
    QFAIL(qPrintable(QStringLiteral("%1: %2; expected | got | difference in %3")
                         .arg(name, comparison.Summary(), sideBySide)));
}

QImage Picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The display as the core would write it, with the shift picture of the keyboard to match.
struct DisplayState {
    const char* Name;
    const char* Text;
    Annunciators Lit;
};

const DisplayState DisplayStates[] = {
    {"start", "    0.0000 ", {}},
    {"f-shift", "    0.0000 ", {.F = true}},
    {"g-shift", "    0.0000 ", {.G = true}},
    {"error", "  Error 0  ", {}},
    {"program-mode", " 001-42.21.11", {.Prgm = true}},
    {"eex-comma", " 1,25     03", {}},
    {"annunciators", "   12,3456 ", {.User = true, .Grad = true, .Rad = true, .Prgm = true}},
};

}  // namespace

class GoldenPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // The labels are Liberation Sans, built in; the inspector windows' values need digits
    // of one width to line up.
    void OneFontWithTabularDigits() {
        QCOMPARE(UiFontFamily(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(UiFont(11)).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(ToolFont(NormalZoom)).family(), QStringLiteral("Liberation Sans"));
        // The very file built in, not another version that a system may have under that name.
        QFile builtIn(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        const QRawFont ours(builtIn.readAll(), 11);
        QVERIFY(!ours.fontTable("head").isEmpty());
        QCOMPARE(QRawFont::fromFont(UiFont(11)).fontTable("head"), ours.fontTable("head"));
        for (const int percent : ZoomPercents) {
            const QFontMetricsF metrics(ToolFont(percent));
            for (char digit = '1'; digit <= '9'; ++digit)
                QCOMPARE(metrics.horizontalAdvance(QLatin1Char(digit)),
                         metrics.horizontalAdvance(QLatin1Char('0')));
        }
    }

    void MainWindow_data() {
        QTest::addColumn<int>("zoom");
        for (const int zoom : {100, 200}) QTest::addRow("%d", zoom) << zoom;
    }
    void MainWindow() {
        QFETCH(const int, zoom);
        QTemporaryDir folder;
        StartedWindow started(folder.path());
        started.Window.SetZoom(zoom);
        for (const DisplayState& state : DisplayStates) {
            DisplayModel model;
            WriteText(model, state.Text);
            model.Lit = state.Lit;
            started.Window.Panel2->ShowModel(model);
            started.Window.Frame21->ShowShiftPicture(state.Lit.F, state.Lit.G);
            CheckPicture(Picture(started.Window),
                         QStringLiteral("main-%1-%2").arg(QLatin1String(state.Name)).arg(zoom));
        }
        if (UpdatingGoldens() && (zoom == 100)) WriteScreenshots(started);
    }

    // At 300 % too: every column, the status bar and the flag strip whole.
    void InspectorWindows_data() {
        QTest::addColumn<int>("zoom");
        for (const int zoom : {100, 200, 300}) QTest::addRow("%d", zoom) << zoom;
    }
    void InspectorWindows() {
        QFETCH(const int, zoom);
        QTemporaryDir folder;
        StartedWindow started(folder.path());
        // A program, a stack, two storage registers: 1.5 ENTER 2 ×, 7 STO 3.
        started.Press({Keycode::G, Keycode::RunStop, Keycode::F, Keycode::SingleStep, 11, 2,
                       Keycode::Multiply, Keycode::G, Keycode::RunStop});
        started.Press({1, Keycode::Radix, 5, Keycode::Enter, 2, Keycode::Multiply, 7, Keycode::Store, 3});
        started.Window.SetZoom(zoom);
        const std::pair<QWidget*, const char*> windows[] = {
            {&started.Window.RegistersWindow(), "registers"},
            {&started.Window.MemoryWindow(), "memory"},
            {&started.Window.ProgramWindow(), "program"},
            {&started.Window.TapeWindow(), "tape"},
            {&started.Window.AboutBox(), "about"},
        };
        for (const auto& [window, name] : windows) {
            window->show();
            QCoreApplication::processEvents();
            CheckPicture(Picture(*window), QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(zoom));
            window->hide();
        }
    }

    // The help as it opens beside the calculator at 300 %: on the screen, its contents and start
    // page at the zoom, the page's lines (the keyboard map's too) whole across.
    void HelpWindowAtLargestZoom() {
        QTemporaryDir folder;
        StartedWindow started(folder.path());
        started.Window.SetZoom(300);
        started.Window.OskelWhelp1Click();
        QCoreApplication::processEvents();
        QWidget* help = started.Window.findChild<QWidget*>(QStringLiteral("HelpWindow"));
        QVERIFY(help != nullptr);
        QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));
        const auto* page = help->findChild<QTextBrowser*>(QStringLiteral("Browser"));
        QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
        CheckPicture(Picture(*help), QStringLiteral("help-300"));
    }

    // The rows grow with the font: a line of text always fits its row.
    void RowsHoldTheirText() {
        QTemporaryDir folder;
        StartedWindow started(folder.path());
        for (const int zoom : ZoomPercents) {
            started.Window.SetZoom(zoom);
            for (QTableView* grid :
                 {&started.Window.RegistersWindow().Grid(), &started.Window.MemoryWindow().Grid(),
                  &started.Window.ProgramWindow().grdProg()})
                QVERIFY2(grid->verticalHeader()->defaultSectionSize() >= grid->fontMetrics().height(),
                         qPrintable(QStringLiteral("%1 at %2 %: rows of %3 for lines of %4")
                                        .arg(grid->accessibleName())
                                        .arg(zoom)
                                        .arg(grid->verticalHeader()->defaultSectionSize())
                                        .arg(grid->fontMetrics().height())));
            QCOMPARE(started.Window.RegistersWindow().font().pixelSize(), Zoomed(11, zoom));
        }
    }

    // The comparison itself: a copy matches, faint noise matches, a label moved by two pixels
    // does not, nor does a picture of another size.
    void ComparisonCatchesAMovedLabel() {
        QTemporaryDir folder;
        StartedWindow started(folder.path());
        const QImage picture = Picture(started.Window);
        QVERIFY(ComparePictures(picture, picture).Matches());

        QImage noisy = picture.copy();
        for (int y = 0; y < noisy.height(); y += 3)
            for (int x = (y / 3) % 5; x < noisy.width(); x += 5) {
                const QColor colour = noisy.pixelColor(x, y);
                noisy.setPixelColor(x, y, colour.lighter(104));
            }
        QVERIFY2(ComparePictures(picture, noisy).Matches(),
                 qPrintable(ComparePictures(picture, noisy).Summary()));

        // The "OSKEL" engraving left of the display, two pixels to the right.
        const QRect label(12, 30, 48, 16);
        QImage moved = picture.copy();
        QPainter painter(&moved);
        painter.drawImage(label.topLeft() + QPoint(2, 0), picture.copy(label));
        painter.end();
        const PictureComparison comparison = ComparePictures(picture, moved);
        QVERIFY2(!comparison.Matches(), qPrintable(comparison.Summary()));
        QVERIFY(comparison.DifferingPixels > 0);

        QVERIFY(
            !ComparePictures(picture, picture.copy(0, 0, picture.width() - 1, picture.height())).Matches());
    }

private:
    // The README's pictures, made by the same code as the goldens.
    static void WriteScreenshots(StartedWindow& started) {
        started.Window.GetCalc().FormShow();
        started.Press({1, 2, 3, 4, Keycode::Radix, 5, Keycode::Enter, 2, Keycode::Multiply});
        for (const int zoom : {100, 300}) {
            started.Window.SetZoom(zoom);
            QVERIFY(
                Picture(started.Window).save(QStringLiteral(OSKEL_DOCS_DIR "/screenshot-%1.png").arg(zoom)));
        }
    }
};

}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::GoldenPicturesTest)
#include "golden_pictures_test.moc"
