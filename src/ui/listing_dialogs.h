#pragma once

#include <QString>

#include "ui/program_file_dialogs.h"

class QWidget;

namespace oskel {
class CalculatorFace;
}

namespace oskel::ui {

// "Export listing ...", "Import listing ..." and the tape's "Save as ...": the file dialogs
// around the calculator's commands, which report their own failures. Each offers the name
// it returned last.
class ListingDialogs {
public:
    using NameSource = ProgramFileDialogs::NameSource;
    using OverwriteQuestion = ProgramFileDialogs::OverwriteQuestion;

    ListingDialogs(CalculatorFace& calc, QWidget* parent);

    void Exportlisting1Click();
    void Importlisting1Click();
    void SaveTapeAs1Click();

    // For tests: stand-ins for the dialogs and the question.
    void SetOpenNameSource(NameSource source) { AskOpenName = std::move(source); }
    void SetSaveNameSource(NameSource source) { AskSaveName = std::move(source); }
    void SetOverwriteQuestion(OverwriteQuestion question) { AskOverwrite = std::move(question); }

    // The name with ".txt" added when it has no extension.
    static QString WithTextExtension(const QString& path);

private:
    // The name of a text file to write, after the question whether to replace it; empty
    // when the user cancelled.
    QString AskTextFileToWrite(const QString& caption, QString& lastName);

    CalculatorFace& Calc;
    QWidget* Parent;
    NameSource AskOpenName;
    NameSource AskSaveName;
    OverwriteQuestion AskOverwrite;
    QString ListingName;
    QString TapeName;
};

}  // namespace oskel::ui
