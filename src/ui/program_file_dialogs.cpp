/*
 * Wraps Qt file dialogs and a Yes/No question so that they open above the inspector windows, and
 * drives the loading and saving of programs through them. Each click asks through a replaceable
 * function and remembers the chosen name, so the next dialog starts from it. It then hands the
 * name, in the file system's encoding, to the calculator. Saving settles the extension first and
 * only then asks about replacing an existing file.
 */
#include "ui/program_file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "engine/calculator_face.h"
#include "ui/tool_window.h"

namespace oskel::ui {

namespace {

const QString Filter = QStringLiteral("Oskel program files (*.prg)");

QString AskFileName(QWidget* parent, const QString& caption, const QString& lastName, const QString& filter,
                    QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, caption, lastName, filter);
    KeepAboveToolWindows(dialog);
    dialog.setAcceptMode(mode);
    // Open accepts only an existing file; save takes any name, including one that does not exist
    // yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The save dialog does not ask about replacing a file: the extension may still change,
    // and the question is asked once the final name is known.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // value(0) gives an empty string when nothing was selected, which the callers read as a
    // cancel.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool AskToReplace(QWidget* parent, const QString& path) {
    return AskToReplaceFile(parent, QStringLiteral("Save program as"), path);
}

}  // namespace

QString OpenDialog(QWidget* parent, const QString& caption, const QString& lastName, const QString& filter) {
    return AskFileName(parent, caption, lastName, filter, QFileDialog::AcceptOpen);
}

QString SaveDialog(QWidget* parent, const QString& caption, const QString& lastName, const QString& filter) {
    return AskFileName(parent, caption, lastName, filter, QFileDialog::AcceptSave);
}

bool AskToReplaceFile(QWidget* parent, const QString& title, const QString& path) {
    return ShowBoxAboveToolWindows(parent, QMessageBox::Question, title,
                                   QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                       .arg(QFileInfo(path).fileName()),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

std::string NativePath(const QString& path) {
    // encodeName gives the name in the local file system's 8-bit encoding, the form the
    // calculator's std::string file functions receive.
    return QFile::encodeName(path).toStdString();
}

ProgramFileDialogs::ProgramFileDialogs(CalculatorFace& calc, QWidget* parent)
    : Calc(calc),
      Parent(parent),
      AskLoadName(OpenDialog),
      AskSaveName(SaveDialog),
      AskOverwrite(AskToReplace) {}

QString ProgramFileDialogs::WithProgramExtension(const QString& path) {
    // nameStart is one past the last slash, or 0 without one, so a dot in a folder name is not
    // taken for an extension: "dir.v2/prog" gives "dir.v2/prog.prg", and "a/prog.txt" gives
    // "a/prog.prg".
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot >= nameStart ? path.left(dot) : path) + QStringLiteral(".prg");
}

void ProgramFileDialogs::Loadprogram1Click() {
    const QString path = AskLoadName(Parent, QStringLiteral("Load program ..."), LoadName, Filter);
    // A cancel leaves LoadName and the calculator untouched.
    if (path.isEmpty()) return;
    // The name is remembered before loading, so it is kept even when the calculator then reports a
    // failure.
    LoadName = path;
    Calc.LoadProgram(NativePath(path));
}

void ProgramFileDialogs::Saveprogramas1Click() {
    const QString chosen = AskSaveName(Parent, QStringLiteral("Save program as ..."), SaveName, Filter);
    if (chosen.isEmpty()) return;
    SaveName = WithProgramExtension(chosen);
    // The existence check uses the name with its final extension, so the question is about the
    // file that would really be written. A No keeps the new SaveName but writes nothing.
    if (QFileInfo::exists(SaveName) && !AskOverwrite(Parent, SaveName)) return;
    Calc.SaveProgram(NativePath(SaveName));
}

}  // namespace oskel::ui
