#pragma once

#include "ui/value_window.h"

namespace oskel {
class CalculatorFace;
}

namespace oskel::ui {

// "Registers": the stack T, Z, Y, X and LAST X as of the last display refresh. The mouse
// leaving its grid gives the keyboard back to the calculator.
class TfrmRegisters : public ValueWindow {
public:
    TfrmRegisters(const CalculatorFace& calc, QtHost& host, QWidget* mainWindow);

    QTableView& grdRegs() const { return Grid(); }
};

}  // namespace oskel::ui
