#pragma once

#include "ui/value_window.h"

namespace oskel {
class CalculatorFace;
}

namespace oskel::ui {

// "Memory": the storage registers R0..R9, R.0..R.9 (rows 10 to 19) and I, as of the last
// display refresh.
class TfrmMem : public ValueWindow {
public:
    TfrmMem(const CalculatorFace& calc, QtHost& host, QWidget* mainWindow);

    QTableView& grdMem() const { return Grid(); }
};

}  // namespace oskel::ui
