#include "ui/value_window.h"

#include <QTableView>
#include <QVBoxLayout>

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
    grid.setColumnWidth(0, layout.LabelWidth);
    grid.setColumnWidth(1, layout.ValueWidth);
    const int frame = 2 * grid.frameWidth();
    grid.setFixedSize(layout.LabelWidth + layout.ValueWidth + frame,
                      Rows->rowCount() * layout.RowHeight + frame);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(&grid);

    connect(&host, &QtHost::RegistersRefreshed, Rows, &ValueTableModel::Refresh);
}

// The window manager's close is refused; the program's own (when it quits) is not.
}  // namespace oskel::ui
