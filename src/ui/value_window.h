#pragma once

#include <QWidget>

#include "ui/tool_window.h"
#include "ui/value_table_model.h"

class QTableView;

namespace oskel::ui {

class QtHost;

// The grid's measures: the label and value columns' widths and the row height.
struct ValueGridLayout {
    int LabelWidth;
    int ValueWidth;
    int RowHeight;
};

// A passive inspector window: one label/value grid, sized to its rows, that follows the
// register view on every display refresh, whether shown or not.
class ValueWindow : public ToolWindow {
public:
    QTableView& Grid() const { return *GridView; }

protected:
    ValueWindow(const QString& caption, ValueTableModel::RowSource source, ValueGridLayout layout,
                QtHost& host, QWidget* mainWindow);

private:
    ValueTableModel* Rows;
    QTableView* GridView;
};

}  // namespace oskel::ui
