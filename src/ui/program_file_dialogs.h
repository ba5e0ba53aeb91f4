#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace oskel {
class CalculatorFace;
}

namespace oskel::ui {

// File dialogs above the inspector windows: the name chosen, or an empty one when the
// user cancelled. The save dialog does not ask about replacing a file; AskToReplaceFile does.
QString OpenDialog(QWidget* parent, const QString& caption, const QString& lastName, const QString& filter);
QString SaveDialog(QWidget* parent, const QString& caption, const QString& lastName, const QString& filter);
bool AskToReplaceFile(QWidget* parent, const QString& title, const QString& path);
// A file name as the calculator's file functions take it.
std::string NativePath(const QString& path);

// "Load program ..." and "Save program as ...": the file dialogs around the calculator's
// LoadProgram and SaveProgram, which report their own failures. Each dialog offers the
// name it returned last.
class ProgramFileDialogs {
public:
    // Asks for a file name; an empty name means the user cancelled.
    using NameSource = std::function<QString(QWidget* parent, const QString& caption, const QString& lastName,
                                             const QString& filter)>;
    // Asks whether the existing file may be replaced.
    using OverwriteQuestion = std::function<bool(QWidget* parent, const QString& path)>;

    ProgramFileDialogs(CalculatorFace& calc, QWidget* parent);

    void Loadprogram1Click();
    void Saveprogramas1Click();

    QString LastLoadName() const { return LoadName; }
    QString LastSaveName() const { return SaveName; }

    // For tests: stand-ins for the dialogs and the question.
    void SetLoadNameSource(NameSource source) { AskLoadName = std::move(source); }
    void SetSaveNameSource(NameSource source) { AskSaveName = std::move(source); }
    void SetOverwriteQuestion(OverwriteQuestion question) { AskOverwrite = std::move(question); }

    // The name with ".prg" in place of its extension, or added when it has none.
    static QString WithProgramExtension(const QString& path);

private:
    CalculatorFace& Calc;
    QWidget* Parent;
    NameSource AskLoadName;
    NameSource AskSaveName;
    OverwriteQuestion AskOverwrite;
    QString LoadName;
    QString SaveName;
};

}  // namespace oskel::ui
