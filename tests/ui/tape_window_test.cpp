// The tape window: a short session as the tape prints it, kept across a restart, copied,
// saved as text and cleared; and the listing dialogs of the calculator's menu.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

#include "engine/keyboard.h"
#include "started_window.h"
#include "ui/frm_prog_mem.h"
#include "ui/frm_tape.h"
#include "ui/listing_dialogs.h"
#include "ui/main_menu.h"

namespace oskel::ui {

namespace {

// The tape as it should read after test 1's keys: each printed result is marked "***", 2 ENTER 3 +
// gives 5, SIN of 5 prints 0.0872, 1/x of 0 prints "Error 0", and GSB A runs the pasted program
// that doubles 3 into 6.
const QStringList SessionLines{
    " 2.0000            ENTER",
    " 3.0000                +",
    " 5.0000 ***",
    "                     SIN",
    " 0.0872 ***",
    " 0.0000              1/x",
    "  Error 0  ",
    " 3.0000            GSB A",
    " 6.0000 ***",
};

// An unreadable file yields "(missing)" rather than an empty array, so a missing file can never
// match expected content and shows plainly in the failure.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Hands every file dialog the given name.
ProgramFileDialogs::NameSource Answer(const QString& name) {
    // The returned source ignores all four arguments and always answers with the captured name, so
    // no real dialog opens.
    return [name](QWidget*, const QString&, const QString&, const QString&) { return name; };
}

}  // namespace

class TapeWindowTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before every test slot, so each test starts with an empty folder and no
    // tape or settings from an earlier one.
    void init() {
        Folder = std::make_unique<QTemporaryDir>();
        QVERIFY(Folder->isValid());
    }

    void ASessionPrintsAsExpectedAndSurvivesARestart() {
        {
            // The inner scope destroys this window before the files are read below, so whatever it
            // writes on closing is already on disk.
            StartedWindow main(Folder->path());
            main.Window.PopupMenu1->ShowTape1->trigger();
            QVERIFY(main.Window.TapeWindow().isVisible());
            main.Press({2, Keycode::Enter, 3, 40, 23, 0, 15});  // 2 ENTER 3 + SIN 0 1/x
            QVERIFY(main.Window.GetCalc().PasteListing("f LBL A\n2\n*\ng RTN\n"));
            main.Press({3, Keycode::GoSub, 11});  // 3 GSB A
            // The run of label A can still be going after Press returns, so this polls until it
            // ends before the tape is compared.
            QTRY_VERIFY(!main.Window.GetCalc().RunInProgress());
            QCOMPARE(main.Window.TapeWindow().Paper().toPlainText(), SessionLines.join('\n'));
            QVERIFY(main.Window.close());
        }
        // The saved tape ends each line with a newline, while the paper's plain text has none
        // after its last line.
        QCOMPARE(ReadFile(Path("Oskel-tape.txt")), (SessionLines.join('\n') + '\n').toUtf8());
        // The ini file must hold none of the tape's "***" result marks.
        QVERIFY(!ReadFile(Path("Oskel0.ini")).contains("***"));
        StartedWindow again(Folder->path());
        QCOMPARE(again.Window.TapeWindow().Paper().toPlainText(), SessionLines.join('\n'));
        // The next line goes below the old ones.
        again.Press({Keycode::Enter});
        QCOMPARE(again.Window.TapeWindow().Paper().toPlainText(),
                 SessionLines.join('\n') + "\n                   ENTER");
    }

    void ContextMenuCopiesSavesAndClears() {
        StartedWindow main(Folder->path());
        TfrmTape& tape = main.Window.TapeWindow();
        const QList<QAction*> actions = tape.Paper().actions();
        // The paper's context menu holds exactly these three actions, in this order.
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->text(), "Copy");
        QCOMPARE(actions[1]->text(), "Save as ...");
        QCOMPARE(actions[2]->text(), "Clear");
        main.Press({2, Keycode::Enter, 3, 40});
        const QString text = " 2.0000            ENTER\n 3.0000                +\n 5.0000 ***\n";

        // With nothing selected, Copy takes the whole tape, final newline included.
        tape.Copy1->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QTextCursor cursor(tape.Paper().document());
        // Selecting from the start down one line and then to that line's end covers the first two
        // lines, which are copied without a trailing newline.
        cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
        cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        tape.Paper().setTextCursor(cursor);
        tape.Copy1->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), " 2.0000            ENTER\n 3.0000                +");

        // The name is given without an extension, and the saved file is expected as "tape.txt".
        main.Window.ListingFiles().SetSaveNameSource(Answer(Path("tape")));
        tape.SaveAs1->trigger();
        QCOMPARE(ReadFile(Path("tape.txt")), text.toUtf8());

        tape.Clear1->trigger();
        QCOMPARE(tape.Paper().toPlainText(), QString());
        // Clear empties the calculator's own tape lines as well as the widget.
        QVERIFY(main.Window.GetCalc().Tape().Lines().empty());
        main.Press({Keycode::Enter});
        QCOMPARE(tape.Paper().toPlainText(), "                   ENTER");
        // No message box came up at any point in this test.
        QVERIFY(main.Boxes.isEmpty());
    }

    void ListingsAreExportedAndImportedFromTheMenus() {
        StartedWindow main(Folder->path());
        const MainMenu& menu = *main.Window.PopupMenu1;
        const QList<QAction*> items = menu.actions();
        QCOMPARE(items.indexOf(menu.Exportlisting1), items.indexOf(menu.Saveprogramas1) + 1);
        QCOMPARE(items.indexOf(menu.ShowTape1), items.indexOf(menu.ShowProgrammemory1) + 1);
        ListingDialogs& dialogs = main.Window.ListingFiles();
        QVERIFY(main.Window.GetCalc().PasteListing("001- f LBL A\n002- STO .3\n"));

        dialogs.SetSaveNameSource(Answer(Path("program")));
        menu.Exportlisting1->trigger();
        const QByteArray listing = ReadFile(Path("program.txt"));
        QCOMPARE(
            listing,
            QByteArray("# Oskel program: (pasted)\n001  42 21 11    f LBL A\n002  44 48 3     STO .3\n"));
        // The program window's item exports the same text, after asking to replace the file.
        bool asked = false;
        // The lambda records the question and returns true, which lets the file be replaced.
        dialogs.SetOverwriteQuestion([&](QWidget*, const QString&) { return asked = true; });
        main.Window.ProgramWindow().ExportListing1->trigger();
        QVERIFY(asked);
        QCOMPARE(ReadFile(Path("program.txt")), listing);

        QFile bad(Path("bad.txt"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("001 36\n002 nonsense\n");
        bad.close();
        dialogs.SetOpenNameSource(Answer(bad.fileName()));
        menu.Importlisting1->trigger();
        QCOMPARE(main.Boxes.size(), 1);
        QVERIFY2(main.Boxes[0].endsWith("Line 2: no program step: \"002 nonsense\""),
                 qPrintable(main.Boxes[0]));
        // The two steps pasted earlier are still the whole program.
        QCOMPARE(main.State().Program.size(), 2u);  // nothing was loaded

        // With three steps in place, getting exactly two steps back from the import shows that the
        // program is replaced rather than extended.
        main.Press({Keycode::G, Keycode::RunStop, 1, Keycode::G, Keycode::RunStop});  // a third step
        dialogs.SetOpenNameSource(Answer(Path("program.txt")));
        menu.Importlisting1->trigger();
        QCOMPARE(main.State().Program, (std::vector<std::string>{"42 21 11", "44 48 3"}));
        // The program takes the imported file's name without its folder.
        QCOMPARE(main.State().ProgramName, "program.txt");
    }

private:
    QString Path(const QString& name) const { return Folder->filePath(name); }

    // Each init replaces this folder, and QTemporaryDir deletes the one it replaces.
    std::unique_ptr<QTemporaryDir> Folder;
};

}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::TapeWindowTest)
#include "tape_window_test.moc"
