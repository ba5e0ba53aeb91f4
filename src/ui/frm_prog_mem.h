#pragma once

#include <QWidget>

#include "ui/tool_window.h"

class QAction;
class QLabel;
class QTableView;
class QTableWidget;

namespace oskel {
class CalculatorFace;
}

namespace oskel::ui {

class ProgramTableModel;
class QtHost;

// "Program memory": every step with its keycodes and mnemonic, the current step
// highlighted, the flags that are set and the program's name. Pressing a row moves the
// step pointer there; a refresh never does.
class TfrmProgMem : public ToolWindow {
public:
    TfrmProgMem(CalculatorFace& calc, QtHost& host, QWidget* mainWindow);

    // Shows the program view as last captured; full when program lines changed.
    void UpdateMe(bool full);

    QTableView& grdProg() const { return *StepGrid; }
    // The step grid's context menu: "Copy listing", "Paste listing" and "Export listing ...",
    // which the window that asks for the file name connects to.
    QAction* CopyListing1 = nullptr;
    QAction* PasteListing1 = nullptr;
    QAction* ExportListing1 = nullptr;
    QTableWidget& grdFlags() const { return *FlagStrip; }
    ProgramTableModel& Steps() const { return *StepModel; }
    // The status bar's second panel.
    QString ProgramNameShown() const;

protected:
    // A hidden window is brought up to date when it shows.
    void showEvent(QShowEvent* event) override;
    void ZoomChanged() override;

private:
    void BuildStepGrid(QWidget* mainWindow);
    void BuildFlagStrip(QWidget* mainWindow);
    void SelectRow(int row);
    void FitStepColumn();
    void CopyListing();
    void PasteListing();

    CalculatorFace& Calc;
    QtHost& Host;
    ProgramTableModel* StepModel;
    QTableView* StepGrid;
    QTableWidget* FlagStrip;
    QLabel* ProgramName;
    QLabel* ProgramCaption = nullptr;
    int FittedRows = -1;  // the row count the step column was last fitted to
    bool Stale = false;   // refreshes came while the window was hidden
};

}  // namespace oskel::ui
