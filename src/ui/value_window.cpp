#include "ui/value_window.h"

#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt_host.h"
#include "ui/tool_window.h"

namespace oskel::ui {

ValueWindow::ValueWindow(const QString& caption, const QString& gridName, ValueTableModel::RowSource source,
                         ValueGridLayout layout, QtHost& host, QWidget* mainWindow)
    : ToolWindow(caption, mainWindow),
      Rows(new ValueTableModel(std::move(source), this)),
      GridView(new QTableView(this)) {
    QTableView& grid = *GridView;
    grid.setModel(Rows);
    grid.setAccessibleName(gridName);
    SetUpGrid(grid, layout.RowHeight);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * grid.frameWidth();
    // The value column takes what the caption needs beyond the columns.
    const int width = std::max(layout.LabelWidth + layout.ValueWidth + frame, CaptionWidth(caption));
    grid.setColumnWidth(0, layout.LabelWidth);
    grid.setColumnWidth(1, width - frame - layout.LabelWidth);
    grid.setFixedSize(width, Rows->rowCount() * layout.RowHeight + frame);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(&grid);

    connect(&host, &QtHost::RegistersRefreshed, Rows, &ValueTableModel::Refresh);
}

// The window manager's close is refused; the program's own (when it quits) is not.
}  // namespace oskel::ui
