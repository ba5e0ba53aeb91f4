#pragma once

#include <QWidget>

#include "ui/tool_window.h"
#include "ui/value_table_model.h"

class QTableView;

namespace oskel::ui {

class QtHost;

// The grid's measures at 100 %: the label and value columns' widths and the row height.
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
    // gridName: what screen readers call the grid.
    ValueWindow(const QString& caption, const QString& gridName, ValueTableModel::RowSource source,
                ValueGridLayout layout, QtHost& host, QWidget* mainWindow);

    void ZoomChanged() override;

private:
    int MostHeight() const;

    ValueGridLayout Layout;
    ValueTableModel* Rows;
    QTableView* GridView;
};

}  // namespace oskel::ui
