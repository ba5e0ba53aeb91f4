/*
 * Serves the program memory window's grid from a ProgramView without copying its rows. The model
 * keeps only the row count and the current step, and reads each cell from the view when asked.
 * Refresh compares these with the view after it was captured anew. It resets the whole model when
 * the lines or their number changed, and otherwise repaints only the rows that the highlight left
 * and reached.
 */
#include "ui/program_table_model.h"

#include <QBrush>
#include <QColor>

#include "programming/program_view.h"
#include "ui/plain_text.h"
#include "ui/qt_text.h"

namespace oskel::ui {

ProgramTableModel::ProgramTableModel(const ProgramView& view, QObject* parent)
    : QAbstractTableModel(parent), View(view), Rows(view.RowCount()), CurrentRow(view.CurrentRow()) {}

QColor ProgramTableModel::HighlightColour() {
    return {192, 220, 192};
}

void ProgramTableModel::Refresh(bool full) {
    const int previous = CurrentRow;
    CurrentRow = View.CurrentRow();
    // A reset is needed whenever the row count changed, even without full, because dataChanged
    // cannot add or remove rows.
    if (full || View.RowCount() != Rows) {
        beginResetModel();
        Rows = View.RowCount();
        endResetModel();
        return;
    }
    if (previous == CurrentRow) return;
    // The old row loses the highlight and the new one gains it. RowChanged skips -1 and rows past
    // the end.
    RowChanged(previous);
    RowChanged(CurrentRow);
}

void ProgramTableModel::RowChanged(int row) {
    if (row >= 0 && row < Rows) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int ProgramTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows;
}

int ProgramTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ProgramTableModel::data(const QModelIndex& index, int role) const {
    // The view is captured before the model hears of it: a row it no longer has is blank.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || index.row() >= View.RowCount()) return {};
    switch (role) {
        case Qt::DisplayRole: {
            const ProgramRow row = View.Row(index.row());
            switch (index.column()) {
                case 0:
                    return QString::fromStdString(row.Step);
                case 1:
                    return ShownText(row.Line);
                default:
                    return ToQString(row.Mnemonic);
            }
        }
        case Qt::BackgroundRole:
            // Only the current row gets a brush; the others return an empty variant, so the grid's
            // own background shows.
            return index.row() == CurrentRow ? QVariant(QBrush(HighlightColour())) : QVariant();
        default:
            return {};
    }
}

QVariant ProgramTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Vertical || role != Qt::DisplayRole || section < 0 || section >= View.RowCount())
        return {};
    QString step = QString::fromStdString(View.Row(section).Step);
    if (step.endsWith(u'-')) step.chop(1);  // "001-" reads as "001"
    return step;
}

Qt::ItemFlags ProgramTableModel::flags(const QModelIndex& index) const {
    // Cells are enabled but neither selectable nor editable.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace oskel::ui
