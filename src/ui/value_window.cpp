#include "ui/value_window.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "ui/qt_host.h"
#include "ui/tool_window.h"

namespace oskel::ui {

ValueWindow::ValueWindow(const QString& caption, const QString& gridName, ValueTableModel::RowSource source,
                         ValueGridLayout layout, QtHost& host, QWidget* mainWindow)
    : ToolWindow(caption, mainWindow),
      Layout(layout),
      Rows(new ValueTableModel(std::move(source), this)),
      GridView(new QTableView(this)) {
    QTableView& grid = *GridView;
    grid.setModel(Rows);
    grid.setAccessibleName(gridName);
    SetUpGrid(grid, layout.RowHeight);
    ZoomChanged();

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(&grid);

    connect(&host, &QtHost::RegistersRefreshed, Rows, &ValueTableModel::Refresh);
}

// The values are in the window's font, Liberation Sans, whose digits all have one width:
// the numbers of the rows line up in columns.
void ValueWindow::ZoomChanged() {
    QTableView& grid = *GridView;
    const int labelWidth = Zoomed(Layout.LabelWidth);
    const int valueWidth = Zoomed(Layout.ValueWidth);
    const int rowHeight = ZoomedRowHeight(Layout.RowHeight);
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    grid.setColumnWidth(0, labelWidth);
    grid.setColumnWidth(1, valueWidth);
    const int frame = 2 * grid.frameWidth();
    // Taller than its screen (the memory at a large zoom on a small screen), the grid scrolls.
    const int allRows = Rows->rowCount() * rowHeight + frame;
    const int height = std::min(allRows, MostHeight());
    const int scrollBar = height < allRows ? grid.verticalScrollBar()->sizeHint().width() : 0;
    grid.setVerticalScrollBarPolicy(height < allRows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The value column takes what the caption needs beyond the columns.
    const int width = std::max(labelWidth + valueWidth + frame + scrollBar, CaptionWidth(windowTitle()));
    grid.setColumnWidth(1, width - frame - scrollBar - labelWidth);
    grid.setFixedSize(width, height);
}

// The screen's available height less a caption and its frame.
int ValueWindow::MostHeight() const {
    const QScreen* area = screen();
    if (area == nullptr) return std::numeric_limits<int>::max();
    return area->availableGeometry().height() - 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

// The window manager's close is refused; the program's own (when it quits) is not.
}  // namespace oskel::ui
