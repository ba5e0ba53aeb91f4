/*
 * Builds the Memory window as a value window whose rows are fetched from the calculator's register
 * windows whenever it refreshes.
 */
#include "ui/frm_mem.h"

#include "engine/calculator_face.h"

namespace oskel::ui {

// The row source captures calc by reference, so the calculator must outlive this window.
TfrmMem::TfrmMem(const CalculatorFace& calc, QtHost& host, QWidget* mainWindow)
    : ValueWindow(
          QStringLiteral("Memory"), QStringLiteral("Storage registers"),
          [&calc] { return calc.RegisterWindows().MemoryRows(); },
          {.LabelWidth = 20, .ValueWidth = 130, .RowHeight = 18}, host, mainWindow) {}

}  // namespace oskel::ui
