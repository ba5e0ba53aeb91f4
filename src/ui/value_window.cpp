#include "ui/value_window.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/qt_host.h"
#include "ui/tool_window.h"

namespace oskel::ui {

ValueWindow::ValueWindow(const QString& caption, ValueTableModel::RowSource source, ValueGridLayout layout,
                         QtHost& host, QWidget* mainWindow)
    : QWidget(mainWindow, ToolWindowFlags),
      Rows(new ValueTableModel(std::move(source), this)),
      GridView(new QTableView(this)) {
    MakeToolWindow(*this, caption);

    QTableView& grid = *GridView;
    grid.setModel(Rows);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setMinimumSectionSize(0);
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(layout.RowHeight);
    grid.horizontalHeader()->setMinimumSectionSize(0);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.setColumnWidth(0, layout.LabelWidth);
    grid.setColumnWidth(1, layout.ValueWidth);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setFocusPolicy(Qt::NoFocus);
    grid.setWordWrap(false);
    const int frame = 2 * grid.frameWidth();
    grid.setFixedSize(layout.LabelWidth + layout.ValueWidth + frame,
                      Rows->rowCount() * layout.RowHeight + frame);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(&grid);

    connect(&host, &QtHost::RegistersRefreshed, Rows, &ValueTableModel::Refresh);
}

}  // namespace oskel::ui
