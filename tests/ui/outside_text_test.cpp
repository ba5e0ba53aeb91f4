// Texts from outside the program (file names, paths, the state file, the clipboard) shown
// as plain text, whatever markup they hold, and cut when they are huge; the boxes that show
// them warn of a failure and ask a question with their own icons.
#include "display/outside_text.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/calculator.h"
#include "seen_box.h"
#include "started_window.h"
#include "ui/frm_prog_mem.h"
#include "ui/plain_text.h"
#include "ui/program_file_dialogs.h"
#include "ui/program_table_model.h"
#include "ui/qt_host.h"

namespace oskel::ui {

namespace {

// Markup that Qt, guessing rich text, would render as a heading and an image read from a file.
// A legal file name: no slash.
const QString Markup = QStringLiteral("<img src=\"missing.png\"><h1>big");

constexpr qsizetype MostShown = static_cast<qsizetype>(MostShownCharacters);

using testing::SeeBox;
using testing::SeenBox;

void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A calculator on the desktop host started from the state folder, with its program window;
// message boxes are real ones.
struct ProgramWindow {
    explicit ProgramWindow(const QString& stateDirectory) {
        Calc.SetStateDirectory(stateDirectory.toStdString());
        Calc.FormShow();
        Window.show();
    }
    QString NameShown() const { return Window.ProgramNameShown(); }
    // The status bar's panel with the name.
    const QLabel& NameLabel() const {
        for (const QLabel* label : Window.findChildren<QLabel*>()) {
            if (label->text() == NameShown()) return *label;
        }
        qFatal("no label shows the name");
    }

    QtHost Host;
    Calculator Calc{Host};
    TfrmProgMem Window{Calc, Host, nullptr};
};

}  // namespace

class OutsideTextTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Folder = std::make_unique<QTemporaryDir>();
        QVERIFY(Folder->isValid());
    }

    // The program's name from a program file's name and from the state file.
    void ProgramNamesArePlainText() {
        const QString fileName = Markup + ".prg";
        WriteFile(Folder->filePath(fileName), "1\r\n");
        ProgramWindow fromFile(Folder->path());
        ProgramFileDialogs dialogs(fromFile.Calc, nullptr);
        dialogs.SetLoadNameSource([&](QWidget*, const QString&, const QString&, const QString&) {
            return Folder->filePath(fileName);
        });
        dialogs.Loadprogram1Click();
        QCOMPARE(fromFile.NameShown(), fileName);
        QCOMPARE(fromFile.NameLabel().textFormat(), Qt::PlainText);

        WriteFile(Folder->filePath("Oskel0.ini"), "[Loaded]\r\nName=" + Markup.toUtf8() + "\r\n");
        const ProgramWindow fromState(Folder->path());
        QCOMPARE(fromState.NameShown(), Markup);
        QCOMPARE(fromState.NameLabel().textFormat(), Qt::PlainText);
    }

    void MessagesArePlainText_data() {
        QTest::addColumn<QString>("name");   // a file name with markup
        QTest::addColumn<QString>("shown");  // what the box must begin with
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::newRow("a path in a failure") << Markup + "/missing.prg"
                                             << "Cannot open file \"" << QMessageBox::Warning;
        QTest::newRow("a file name in a question")
            << Markup + ".prg" << Markup + ".prg already exists." << QMessageBox::Question;
    }

    void MessagesArePlainText() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QMessageBox::Icon, icon);
        ProgramWindow machine(Folder->path());
        ProgramFileDialogs dialogs(machine.Calc, nullptr);
        const QString path = Folder->filePath(name);
        dialogs.SetLoadNameSource(
            [&](QWidget*, const QString&, const QString&, const QString&) { return path; });
        dialogs.SetSaveNameSource(
            [&](QWidget*, const QString&, const QString&, const QString&) { return path; });
        SeenBox seen;
        if (name.endsWith("/missing.prg")) {
            seen = SeeBox([&] { dialogs.Loadprogram1Click(); });
        } else {
            WriteFile(path, "1\r\n");
            seen = SeeBox([&] { dialogs.Saveprogramas1Click(); });
        }
        QVERIFY2(seen.Text.startsWith(shown) && seen.Text.contains(Markup), qPrintable(seen.Text));
        QCOMPARE(seen.Format, Qt::PlainText);
        QCOMPARE(seen.Icon, icon);
    }

    // Characters of a file name that would act (a terminal's escape, a right-to-left override)
    // show escaped: in the box of a failure and as the program's name.
    void ActingCharactersShowEscaped() {
        const QString name = QStringLiteral("a\x1b[2J") + QChar(0x202E) + QStringLiteral("gb\tc");
        const QString shown = QStringLiteral("a\\x1b[2J\\u202egb\\x09c");
        ProgramWindow machine(Folder->path());
        ProgramFileDialogs dialogs(machine.Calc, nullptr);
        QString path = Folder->filePath(name + "/missing.prg");
        dialogs.SetLoadNameSource(
            [&](QWidget*, const QString&, const QString&, const QString&) { return path; });
        const SeenBox seen = SeeBox([&] { dialogs.Loadprogram1Click(); });
        QVERIFY2(seen.Text.contains(shown + "/missing.prg\""), qPrintable(seen.Text));
        QVERIFY(!seen.Text.contains(QChar(0x202E)) && !seen.Text.contains(QChar(0x1b)));

        path = Folder->filePath(name + ".prg");
        WriteFile(path, "1\r\n");
        dialogs.Loadprogram1Click();
        QCOMPARE(machine.NameShown(), shown + ".prg");
    }

    // Pasted text is never shown: markup on the clipboard is no number.
    void PastedMarkupIsNoNumber() {
        ProgramWindow machine(Folder->path());
        const SeenBox seen = SeeBox([&] { machine.Calc.PasteNumber(Markup.toStdString()); });
        QCOMPARE(seen.Text, "The clipboard holds no number.");
        QCOMPARE(seen.Format, Qt::PlainText);
        QCOMPARE(seen.Icon, QMessageBox::Warning);
        QCOMPARE(machine.Calc.State().Registers[0], 0.0);
    }

    // Every label of the windows takes its text as plain text.
    void EveryLabelIsPlainText() {
        StartedWindow started(Folder->path());
        // The windows made on first need are made here.
        started.Window.AboutBox();
        started.Window.ProgramWindow();
        QList<QWidget*> windows{&started.Window};
        for (QWidget* window : QApplication::topLevelWidgets()) windows << window;
        for (const QWidget* window : std::as_const(windows)) {
            for (const QLabel* label : window->findChildren<QLabel*>())
                QVERIFY2(label->textFormat() == Qt::PlainText,
                         qPrintable(label->objectName() + label->text()));
        }
    }

    void HugeTextsAreCut_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("shown");
        const QString most = QString(MostShown, 'a');
        QTest::newRow("short") << QByteArray("abc") << "abc";
        QTest::newRow("just fits") << most.toUtf8() << most;
        QTest::newRow("one more") << (most + "b").toUtf8() << most + QChar(0x2026);
        QTest::newRow("a megabyte") << QByteArray(1 << 20, 'a') << most + QChar(0x2026);
        // Characters of several bytes (or two UTF-16 units) count once and are never split.
        const QString wide = QString(MostShown, QChar(0x00e9));
        QTest::newRow("two-byte characters") << (wide + wide).toUtf8() << wide + QChar(0x2026);
        const QString clef = QString::fromUcs4(U"\U0001D11E");
        const QString clefs = QString(MostShown - 1, 'a') + clef;
        QTest::newRow("a character outside the BMP") << (clefs + "x").toUtf8() << clefs + QChar(0x2026);
    }

    void HugeTextsAreCut() {
        QFETCH(QByteArray, text);
        QFETCH(QString, shown);
        QCOMPARE(ShownText(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))), shown);
    }

    // A huge name and a huge step from the state file are shown cut; the machine keeps them whole.
    void HugeStateTextsAreShownCut() {
        const QByteArray huge(8 << 20, 'n');
        WriteFile(Folder->filePath("Oskel0.ini"),
                  "[Program]\r\nStep0=" + huge + "\r\nStep1=1\r\n[Loaded]\r\nName=" + huge + "\r\n");
        const ProgramWindow machine(Folder->path());
        const QString cut = QString(MostShown, 'n') + QChar(0x2026);
        QCOMPARE(machine.NameShown(), cut);
        QCOMPARE(machine.Window.Steps().index(0, 1).data().toString(), cut);
        QCOMPARE(machine.Calc.State().ProgramName.size(), static_cast<std::size_t>(huge.size()));
        QCOMPARE(machine.Calc.State().Program.at(0).size(), static_cast<std::size_t>(huge.size()));
    }

private:
    std::unique_ptr<QTemporaryDir> Folder;
};

}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::OutsideTextTest)
#include "outside_text_test.moc"
