#pragma once

#include "ui/tool_window.h"

class QAction;
class QPlainTextEdit;

namespace oskel {
class CalculatorFace;
}

namespace oskel::ui {

class QtHost;

// "Tape": the paper tape a printing calculator would print, newest line at the bottom.
// Its context menu copies it, saves it as a text file or clears it.
class TfrmTape : public ToolWindow {
public:
    TfrmTape(CalculatorFace& calc, QtHost& host, QWidget* mainWindow);

    QPlainTextEdit& Paper() const { return *PaperView; }
    QAction* const Copy1;
    QAction* const SaveAs1;  // connected by the window that asks for the file name
    QAction* const Clear1;

    // The selected lines, or the whole tape when nothing is selected.
    QString TextToCopy() const;

protected:
    void ZoomChanged() override;

private:
    void ShowWholeTape();
    void AddLine(const QString& line);
    void CopyText();

    CalculatorFace& Calc;
    QtHost& Host;
    QPlainTextEdit* PaperView;
};

}  // namespace oskel::ui
