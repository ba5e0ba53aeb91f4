// The program memory window: its rows, the highlight, pressing a row or the flag strip,
// the flags, the program's name, a long program, and the program file dialogs.
#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "display/screen_text.h"
#include "engine/keyboard.h"
#include "qt_calculator.h"
#include "ui/frm_prog_mem.h"
#include "ui/program_file_dialogs.h"
#include "ui/program_table_model.h"

namespace oskel::ui {

namespace {

// Six steps loaded from small.prg by most tests. The first one, "42 21 11", lists as "f LBL A".
const QStringList SmallProgram{"42 21 11", "45 0", "1", "40", "44 0", "43 32"};

// Lines joined by CRLF, with a CRLF after the last one too. This is the same byte layout that
// saving writes, as checked in SavingPutsTheProgramExtensionInPlace.
QByteArray FileText(const QStringList& lines) {
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

// Gives "(missing)" when the file cannot be opened, so a comparison shows that text and not an
// empty array.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A failing QVERIFY here marks the test failed but returns only from this helper.
void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

// Drives a real program window and the file dialogs against a test calculator. File names come
// from injected name sources, and the replace question from an injected answer, so no dialog ever
// blocks.
class ProgramWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts with an empty folder, a fresh
    // calculator, window and dialogs, and a shown window.
    void init() {
        Folder = std::make_unique<QTemporaryDir>();
        QVERIFY(Folder->isValid());
        Machine = std::make_unique<testing::QtCalculator>();
        Window = std::make_unique<TfrmProgMem>(Machine->Calc, Machine->Host, nullptr);
        Dialogs = std::make_unique<ProgramFileDialogs>(Machine->Calc, nullptr);
        // The overwrite question is answered by this lambda. It records the path asked about and
        // returns whatever Overwrite holds at that moment.
        Dialogs->SetOverwriteQuestion([this](QWidget*, const QString& path) {
            Questions << path;
            return Overwrite;
        });
        // These members outlive single tests, so they are reset here.
        Questions.clear();
        Overwrite = false;
        ShowWindow();
    }

    // Reset in the reverse order of creation: the dialogs and the window refer to the calculator
    // and host inside Machine, so they must go before it.
    void cleanup() {
        Dialogs.reset();
        Window.reset();
        Machine.reset();
    }

    // A step shows as its number with a dash, its keycodes and its mnemonic. "42 11" has an empty
    // mnemonic.
    void StepsShowNumberLineAndMnemonic() {
        Load({"42 21 11", "32 11", "43 0", "42 11", "11", "44 20 25"});
        const QList<QStringList> expected{{"001-", "42 21 11", "f LBL A"}, {"002-", "32 11", "GSB A"},
                                          {"003-", "43 0", "g MEAN x"},    {"004-", "42 11", ""},
                                          {"005-", "11", "sqrt"},          {"006-", "44 20 25", "STO * I"}};
        QCOMPARE(Steps().rowCount(), expected.size());
        QCOMPARE(Steps().columnCount(), 3);
        const QTableView& grid = Window->grdProg();
        // The step and keycode columns are fixed at 40 and 70, and the mnemonic column is at least
        // 80.
        QCOMPARE(grid.columnWidth(0), 40);
        QCOMPARE(grid.columnWidth(1), 70);
        QVERIFY(grid.columnWidth(2) >= 80);
        // The mnemonics take what the step and keycode columns leave of a wider window.
        Window->resize(300, Window->height());
        // Widened to 300, the window keeps 40 + 70 = 110 for the first two columns and gives all
        // the rest of the viewport to the mnemonics.
        QCOMPARE(grid.columnWidth(0) + grid.columnWidth(1), 110);
        QCOMPARE(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), grid.viewport()->width());
        for (int row = 0; row < expected.size(); ++row) QCOMPARE(RowTexts(row), expected[row]);
    }

    // The highlighted row is the pointer minus one. After loading the pointer is 1, so row 0 is
    // highlighted; two SSTs give 3, so row 2.
    void CurrentStepIsHighlightedAndStep000IsNot() {
        Load(SmallProgram);
        QCOMPARE(HighlightedRows(), QList<int>{0});
        Machine->Press({Keycode::SingleStep, Keycode::SingleStep});
        QCOMPARE(HighlightedRows(), QList<int>{2});
        // RTN from the keyboard goes to step 000; SF 1 refreshes the window.
        Machine->Press({Keycode::G, Keycode::GoSub, Keycode::G, 4, 1});
        QCOMPARE(Machine->Calc.State().ProgramPointer, 0);
        // Pointer 0 is step 000, which has no row, so nothing is highlighted and the rows
        // themselves stay.
        QCOMPARE(HighlightedRows(), QList<int>{});
        QCOMPARE(Steps().rowCount(), SmallProgram.size());
    }

    // Opened, as after a restart, the window shows the current step however far down it lies.
    void TheWindowOpensOnTheCurrentStep() {
        QStringList lines;
        // 200 steps, so row 150 lies far below the first screenful.
        for (int step = 0; step < 200; ++step) lines << QString::number(step % 10);
        Load(lines);
        for (const int row : {15, 150}) {
            Machine->Calc.grdProgSelectCell(row);
            for (const bool fresh : {true, false}) {
                // The new window replaces the one made in init, which is destroyed with it. A
                // reopened window is checked after a fresh one for each row.
                if (fresh) Window = std::make_unique<TfrmProgMem>(Machine->Calc, Machine->Host, nullptr);
                Window->hide();
                ShowWindow();
                const QTableView& grid = Window->grdProg();
                // The current row's cell must lie inside the viewport, both in a new window and in
                // one hidden and shown again.
                QVERIFY2(
                    grid.viewport()->rect().contains(grid.visualRect(Steps().index(row, 0))),
                    qPrintable(QStringLiteral("row %1, %2 window").arg(row).arg(fresh ? "new" : "reopened")));
            }
        }
    }

    // A running program refreshes the window on every step; hidden, it catches up when shown.
    void AHiddenWindowCatchesUpWhenShown() {
        Window->hide();
        Load(SmallProgram);
        Machine->Press({Keycode::SingleStep, Keycode::SingleStep});
        // The hidden window has not filled its model, even though a program was loaded and
        // stepped.
        QCOMPARE(Steps().rowCount(), 0);
        ShowWindow();
        QCOMPARE(Steps().rowCount(), SmallProgram.size());
        // On being shown, the window takes the rows, the highlight (pointer minus one) and the
        // name in one go.
        QCOMPARE(HighlightedRows(), QList<int>{Machine->Calc.State().ProgramPointer - 1});
        QCOMPARE(Window->ProgramNameShown(), QStringLiteral("small.prg"));
    }

    void KeyingAStepAddsARowAndMovesTheHighlight() {
        Load(SmallProgram);
        // In P/R mode, after SST to step 002, keying 7 inserts a new step 003. The old step 003
        // ("1") moves to 004.
        Machine->Press({Keycode::G, Keycode::RunStop});  // P/R
        Machine->Press({Keycode::SingleStep, 7});        // a new step 003 after step 002
        QCOMPARE(Steps().rowCount(), SmallProgram.size() + 1);
        QCOMPARE(RowTexts(2), (QStringList{"003-", "7", "7"}));
        QCOMPARE(RowTexts(3), (QStringList{"004-", "1", "1"}));
        QCOMPARE(HighlightedRows(), QList<int>{2});
    }

    void PressingARowMovesThePointerThere() {
        Load(SmallProgram);
        Machine->Press({Keycode::G, Keycode::RunStop});  // P/R
        // Row 5 is step 006, so the pointer becomes 6 and the screen shows " 006-".
        PressRow(5);
        QCOMPARE(Machine->Calc.State().ProgramPointer, 6);
        QVERIFY(QString::fromStdString(ScreenText(Machine->Calc.Screen())).startsWith(" 006-"));
        QCOMPARE(HighlightedRows(), QList<int>{5});
        // The right button opens the context menu and leaves the pointer where it is.
        PressRow(2, Qt::RightButton);  // the context menu's button
        QCOMPARE(Machine->Calc.State().ProgramPointer, 6);
        // Nothing is selected, so the grid's own selection colour never shows.
        QVERIFY(!Window->grdProg().selectionModel()->hasSelection());
    }

    // Refreshing, whatever the grid does with its rows meanwhile, leaves the pointer alone.
    void RefreshingNeverMovesThePointer() {
        Load(SmallProgram);
        PressRow(3);
        // Full and partial refreshes in turn, none of which may move the pointer away from 4 (row
        // 3).
        for (const bool full : {true, false, true}) emit Machine->Host.ProgramRefreshed(full);
        QCOMPARE(Machine->Calc.State().ProgramPointer, 4);
        // Loading a new program does reset the pointer to 1 and the rows to the new count.
        Load({"1", "2"});
        QCOMPARE(Machine->Calc.State().ProgramPointer, 1);
        QCOMPARE(Steps().rowCount(), 2);
    }

    void FlagStripFollowsTheFlagsAndSelectsStepOne() {
        Load(SmallProgram);
        // Column 0 holds the caption, and columns 1 to 10 hold flags 0 to 9, so flag n lies in
        // column n + 1.
        QCOMPARE(FlagTexts(), QStringList({"Flags set", " ", " ", " ", " ", " ", " ", " ", " ", " ", " "}));
        // G 4 n is SF n and G 5 n is CF n.
        Machine->Press({Keycode::G, 4, 3});  // SF 3
        QCOMPARE(FlagTexts().at(4), "3");
        Machine->Press({Keycode::G, 4, 9});
        QCOMPARE(FlagTexts().at(10), "9");
        Machine->Press({Keycode::G, 5, 3});  // CF 3
        QCOMPARE(FlagTexts().at(4), " ");

        Machine->Press({Keycode::SingleStep, Keycode::SingleStep});
        QTableWidget& strip = Window->grdFlags();
        // A press anywhere on the strip (column 6 here) moves the pointer to step 1, away from the
        // 3 reached by the two SSTs.
        QTest::mousePress(strip.viewport(), Qt::LeftButton, {},
                          strip.visualRect(strip.model()->index(0, 6)).center());
        QCOMPARE(Machine->Calc.State().ProgramPointer, 1);
    }

    // With no program, a press on the strip leaves the pointer at 0 and adds no row.
    void FlagStripOnAnEmptyProgramSelectsNothing() {
        QTableWidget& strip = Window->grdFlags();
        QTest::mousePress(strip.viewport(), Qt::LeftButton, {},
                          strip.visualRect(strip.model()->index(0, 0)).center());
        QCOMPARE(Machine->Calc.State().ProgramPointer, 0);
        QCOMPARE(Steps().rowCount(), 0);
    }

    void StatusBarShowsTheProgramName() {
        // "(none)" shows before any load and again after CLEAR PRGM in P/R mode. After a load or a
        // save-as it is the file's name.
        QCOMPARE(Window->ProgramNameShown(), "(none)");
        Load(SmallProgram);
        QCOMPARE(Window->ProgramNameShown(), "small.prg");
        SaveAs("copy");
        QCOMPARE(Window->ProgramNameShown(), "copy.prg");
        Machine->Press({Keycode::G, Keycode::RunStop});   // P/R
        Machine->Press({Keycode::F, Keycode::RollDown});  // CLEAR PRGM
        QCOMPARE(Window->ProgramNameShown(), "(none)");
        QCOMPARE(Steps().rowCount(), 0);
    }

    void CopyListingPutsTheListingOnTheClipboard() {
        Load(SmallProgram);
        const QList<QAction*> actions = Window->grdProg().actions();
        // The grid's context menu holds exactly these three actions, in this order.
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->text(), "Copy listing");
        QCOMPARE(actions[1]->text(), "Paste listing");
        QCOMPARE(actions[2]->text(), "Export listing ...");
        actions[0]->trigger();
        const QString listing = QGuiApplication::clipboard()->text();
        QCOMPARE(listing, QString::fromStdString(Machine->Calc.ListingText()));
        // The listing starts with a heading line naming the program, and then one line per step:
        // number, keycodes, mnemonic.
        QVERIFY(listing.startsWith("# Oskel program: small.prg\n001  42 21 11    f LBL A\n"));
    }

    // A pasted listing replaces the program; a bad one is refused and changes nothing.
    void PasteListingTakesTheClipboardsListing() {
        Load(SmallProgram);
        QGuiApplication::clipboard()->setText("001- f LBL B\n002- nonsense\n");
        Window->PasteListing1->trigger();
        QCOMPARE(Machine->Messages,
                 QStringList{"Cannot paste the listing. Line 2: no program step: \"002- nonsense\""});
        QCOMPARE(Steps().rowCount(), SmallProgram.size());
        // Step numbers may be left out, and a leading space and a "# ..." remark are taken. "f LBL
        // B" becomes keycodes "42 21 12".
        QGuiApplication::clipboard()->setText("f LBL B\n g RTN # the end\n");
        Window->PasteListing1->trigger();
        QCOMPARE(Steps().rowCount(), 2);
        QCOMPARE(RowTexts(0), (QStringList{"001-", "42 21 12", "f LBL B"}));
        QCOMPARE(Window->ProgramNameShown(), "(pasted)");
    }

    void HundredThousandStepsAreListedAtOnce() {
        QStringList lines;
        for (int step = 0; step < 100'000; ++step) lines << QString::number(step % 10);
        Load(lines);
        QCOMPARE(Steps().rowCount(), 100'000);
        QCOMPARE(RowTexts(99'999), (QStringList{"100000-", "9", "9"}));
        QTableView& grid = Window->grdProg();
        // The number column widens past its usual 40 so that "100000-" fits whole.
        QVERIFY(grid.columnWidth(0) > grid.fontMetrics().horizontalAdvance("100000-"));
        Window->grdProg().scrollToBottom();
        // Selecting a cell makes that row the highlighted one, even at the far end of the list.
        Machine->Calc.grdProgSelectCell(99'999);
        QCOMPARE(HighlightedRows(), QList<int>{99'999});
    }

    // ---- Load program ..., Save program as ... ----

    void SavingPutsTheProgramExtensionInPlace_data() {
        // What the save dialog returned, and the file that must be written. Another extension is
        // replaced with .prg, none gets .prg added, and a dot in a folder's name is not taken for
        // an extension.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "plain"
                                      << "plain.prg";
        QTest::newRow("another extension") << "notes.txt"
                                           << "notes.prg";
        QTest::newRow("program extension") << "prog.prg"
                                           << "prog.prg";
        QTest::newRow("dotted folder") << "sub.dir/plain"
                                       << "sub.dir/plain.prg";
    }

    void SavingPutsTheProgramExtensionInPlace() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // Makes the dotted folder, which the last row saves into.
        QVERIFY(QDir(Folder->path()).mkpath("sub.dir"));
        Load({"42 21 11", "1", "43 32"});
        SaveAs(typed);
        QCOMPARE(ReadFile(Path(written)), QByteArray("42 21 11\r\n1\r\n43 32\r\n"));
        // The name as typed is never written when it differs from the one with .prg.
        QVERIFY(written == typed || !QFile::exists(Path(typed)));
        QCOMPARE(Dialogs->LastSaveName(), Path(written));
        // The file did not exist, so no replace question was asked.
        QVERIFY(Questions.isEmpty());
    }

    // An existing file is replaced only after a yes, also when the extension was ours.
    void ReplacingAFileNeedsConfirmation_data() {
        // Every typed name ends up as old.prg, which exists with "1". The question must name that
        // final path once, even when the typed name was old.txt or old.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("answer");
        QTest::newRow("prg, no") << "old.prg" << false;
        QTest::newRow("prg, yes") << "old.prg" << true;
        QTest::newRow("changed extension, no") << "old.txt" << false;
        QTest::newRow("added extension, yes") << "old" << true;
    }

    void ReplacingAFileNeedsConfirmation() {
        QFETCH(QString, typed);
        QFETCH(bool, answer);
        WriteFile(Path("old.prg"), "1\r\n");
        Load({"2", "3"});
        Overwrite = answer;
        SaveAs(typed);
        QCOMPARE(Questions, QStringList{Path("old.prg")});
        QCOMPARE(ReadFile(Path("old.prg")), answer ? QByteArray("2\r\n3\r\n") : QByteArray("1\r\n"));
        // A no keeps the old file and the program's name from small.prg. A yes writes the program
        // and takes on the file's name.
        QCOMPARE(Window->ProgramNameShown(), answer ? "old.prg" : "small.prg");
    }

    void CancellingChangesNothing() {
        Load(SmallProgram);
        // An empty name from either source means the dialog was cancelled.
        Dialogs->SetSaveNameSource(
            [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
        Dialogs->SetLoadNameSource(
            [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
        Dialogs->Saveprogramas1Click();
        Dialogs->Loadprogram1Click();
        QCOMPARE(Steps().rowCount(), SmallProgram.size());
        // Nothing was written: the folder still holds only the file that was loaded.
        QCOMPARE(QDir(Folder->path()).entryList(QDir::Files), QStringList{"small.prg"});
    }

    void LoadingAMissingFileReportsItAndKeepsTheProgram() {
        Load(SmallProgram);
        Machine->Messages.clear();
        ChooseForLoad(Path("missing.prg"));
        Dialogs->Loadprogram1Click();
        QCOMPARE(Machine->Messages.size(), 1);
        // The message names the path in quotes and goes on with more text after it. The loaded
        // program and its name stay.
        QVERIFY(Machine->Messages[0].startsWith("Cannot open file \"" + Path("missing.prg") + "\". "));
        QCOMPARE(Steps().rowCount(), SmallProgram.size());
        QCOMPARE(Window->ProgramNameShown(), "small.prg");
    }

    void SavingIntoAMissingFolderReportsIt() {
        Load(SmallProgram);
        Machine->Messages.clear();
        SaveAs("nowhere/x");
        QCOMPARE(Machine->Messages.size(), 1);
        // The .prg is added before creating the file fails, so the message names nowhere/x.prg.
        QVERIFY(Machine->Messages[0].startsWith("Cannot create file \"" + Path("nowhere/x.prg") + "\". "));
        QCOMPARE(Window->ProgramNameShown(), "small.prg");
    }

    // Each dialog offers the name it returned last, the save dialog with ".prg" in place.
    void EachDialogRemembersItsOwnName() {
        WriteFile(Path("a.prg"), "1\r\n");
        QStringList offered;
        QStringList filters;
        // Each source records the name it is offered as "last" and the filter it gets, and then
        // returns its fixed name.
        const auto choose = [&](QString name) {
            return [&, name](QWidget*, const QString&, const QString& last, const QString& filter) {
                offered << last;
                filters << filter;
                return name;
            };
        };
        Dialogs->SetLoadNameSource(choose(Path("a.prg")));
        Dialogs->SetSaveNameSource(choose(Path("b.txt")));
        Dialogs->Loadprogram1Click();
        Dialogs->Saveprogramas1Click();
        Dialogs->Loadprogram1Click();
        Dialogs->Saveprogramas1Click();
        // The first two calls are offered nothing. After that, load offers a.prg, and save offers
        // b.prg although b.txt was returned, because .prg was put in place before saving.
        QCOMPARE(offered, (QStringList{"", "", Path("a.prg"), Path("b.prg")}));
        QCOMPARE(filters, QStringList(4, "Oskel program files (*.prg)"));
    }

private:
    QString Path(const QString& name) const { return Folder->filePath(name); }
    ProgramTableModel& Steps() const { return Window->Steps(); }

    // The path is captured by value, so the source stays valid after the argument is gone.
    void ChooseForLoad(const QString& path) {
        Dialogs->SetLoadNameSource(
            [path](QWidget*, const QString&, const QString&, const QString&) { return path; });
    }

    // Loads the lines through the load dialog from "small.prg".
    void Load(const QStringList& lines) {
        WriteFile(Path("small.prg"), FileText(lines));
        ChooseForLoad(Path("small.prg"));
        Dialogs->Loadprogram1Click();
        QCOMPARE(Machine->Calc.State().Program.size(), static_cast<std::size_t>(lines.size()));
    }

    // Names are relative to the test folder, and the save dialog returns that path unchanged.
    void SaveAs(const QString& name) {
        const QString path = Path(name);
        Dialogs->SetSaveNameSource(
            [path](QWidget*, const QString&, const QString&, const QString&) { return path; });
        Dialogs->Saveprogramas1Click();
    }

    void ShowWindow() {
        Window->show();
        // Waits until the window is on screen, so column widths and cell rectangles are real ones.
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    }

    // Scrolls to the row first, so the press lands on its cell even far down the list. Column 1 is
    // the keycode cell.
    void PressRow(int row, Qt::MouseButton button = Qt::LeftButton) {
        QTableView& grid = Window->grdProg();
        const QModelIndex index = Steps().index(row, 1);
        grid.scrollTo(index);
        QTest::mousePress(grid.viewport(), button, {}, grid.visualRect(index).center());
        QTest::mouseRelease(grid.viewport(), button, {}, grid.visualRect(index).center());
    }

    QStringList RowTexts(int row) const {
        QStringList texts;
        for (int column = 0; column < 3; ++column) texts << Steps().index(row, column).data().toString();
        return texts;
    }

    // A row counts as highlighted only when its number cell has a background brush of exactly this
    // colour. Rows without a background are skipped.
    QList<int> HighlightedRows() const {
        QList<int> rows;
        for (int row = 0; row < Steps().rowCount(); ++row) {
            const QVariant background = Steps().index(row, 0).data(Qt::BackgroundRole);
            if (!background.isValid()) continue;
            if (background.value<QBrush>().color() == QColor(0xC0, 0xDC, 0xC0)) rows << row;
        }
        return rows;
    }

    QStringList FlagTexts() const {
        QStringList texts;
        for (int column = 0; column < Window->grdFlags().columnCount(); ++column)
            texts << Window->grdFlags().item(0, column)->text();
        return texts;
    }

    std::unique_ptr<QTemporaryDir> Folder;
    std::unique_ptr<testing::QtCalculator> Machine;
    std::unique_ptr<TfrmProgMem> Window;
    std::unique_ptr<ProgramFileDialogs> Dialogs;
    // Each path the replace question was asked about, in order.
    QStringList Questions;
    // The answer the replace question gives, set by a test before it saves.
    bool Overwrite = false;
};

}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::ProgramWindowTest)
#include "program_window_test.moc"
