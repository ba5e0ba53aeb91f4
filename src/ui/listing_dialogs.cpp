/*
 * Wraps the calculator's listing export and import and its tape save in file dialogs. Each handler
 * asks for a name through a replaceable callback, keeps it in ListingName or TapeName so that the
 * next dialog offers it, and passes the native path to the calculator. Both writing commands go
 * through AskTextFileToWrite, which adds ".txt" and asks before replacing a file. Export and
 * import share ListingName.
 */
#include "ui/listing_dialogs.h"

#include <QFileInfo>

#include "engine/calculator_face.h"

namespace oskel::ui {

namespace {

const QString Filter = QStringLiteral("Text files (*.txt);;All files (*)");

}  // namespace

ListingDialogs::ListingDialogs(CalculatorFace& calc, QWidget* parent)
    : Calc(calc),
      Parent(parent),
      AskOpenName(OpenDialog),
      AskSaveName(SaveDialog),
      AskOverwrite([](QWidget* parent, const QString& path) {
          return AskToReplaceFile(parent, QStringLiteral("Save as"), path);
      }) {}

QString ListingDialogs::WithTextExtension(const QString& path) {
    // Only a missing suffix counts: "notes" becomes "notes.txt", while "notes.lst" stays as it is.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".txt") : path;
}

QString ListingDialogs::AskTextFileToWrite(const QString& caption, QString& lastName) {
    const QString chosen = AskSaveName(Parent, caption, lastName, Filter);
    if (chosen.isEmpty()) return {};
    // The name is remembered before the replace question, so a "no" still leaves the extended name
    // to be offered next time.
    lastName = WithTextExtension(chosen);
    if (QFileInfo::exists(lastName) && !AskOverwrite(Parent, lastName)) return {};
    return lastName;
}

void ListingDialogs::Exportlisting1Click() {
    const QString path = AskTextFileToWrite(QStringLiteral("Export listing ..."), ListingName);
    if (!path.isEmpty()) Calc.ExportListing(NativePath(path));
}

void ListingDialogs::Importlisting1Click() {
    const QString path = AskOpenName(Parent, QStringLiteral("Import listing ..."), ListingName, Filter);
    if (path.isEmpty()) return;
    // An imported name is kept as chosen, with no extension added.
    ListingName = path;
    Calc.ImportListing(NativePath(path));
}

void ListingDialogs::SaveTapeAs1Click() {
    const QString path = AskTextFileToWrite(QStringLiteral("Save tape as ..."), TapeName);
    if (!path.isEmpty()) Calc.SaveTapeAs(NativePath(path));
}

}  // namespace oskel::ui
