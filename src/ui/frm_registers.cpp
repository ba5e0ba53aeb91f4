/*
 * Builds the Registers window as a value window that fetches its rows from the calculator's
 * register windows on each refresh, with a wider label column than Memory.
 */
#include "ui/frm_registers.h"

#include <QTableView>

#include "engine/calculator_face.h"
#include "ui/tool_window.h"

namespace oskel::ui {

// The row source captures calc by reference, so the calculator must outlive this window.
TfrmRegisters::TfrmRegisters(const CalculatorFace& calc, QtHost& host, QWidget* mainWindow)
    : ValueWindow(
          QStringLiteral("Registers"), QStringLiteral("Stack registers"),
          [&calc] { return calc.RegisterWindows().RegisterRows(); },
          {.LabelWidth = 30, .ValueWidth = 130, .RowHeight = 14}, host, mainWindow) {
    ReturnFocusOnLeave(grdRegs(), mainWindow);
}

}  // namespace oskel::ui
