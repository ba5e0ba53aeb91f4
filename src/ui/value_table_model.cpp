/*
 * A two-column table model of labels and values, fed by a function that returns the rows. The
 * constructor takes the first rows from that function. Refresh asks for them again, resets the
 * model when the row count changed, and otherwise reports only the values as changed.
 */
#include "ui/value_table_model.h"

namespace oskel::ui {

ValueTableModel::ValueTableModel(RowSource source, QObject* parent)
    : QAbstractTableModel(parent), Source(std::move(source)), Rows(Source()) {}

void ValueTableModel::Refresh() {
    std::vector<ValueRow> rows = Source();
    // A different row count means views must lay out the rows again, so the model is reset.
    if (rows.size() != Rows.size()) {
        beginResetModel();
        Rows = std::move(rows);
        endResetModel();
        return;
    }
    Rows = std::move(rows);
    // Only column 1 is reported, from row 0 to the last row. The empty check keeps index(-1, 1)
    // from being emitted.
    if (!Rows.empty()) emit dataChanged(index(0, 1), index(rowCount() - 1, 1), {Qt::DisplayRole});
}

int ValueTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Rows.size());
}

int ValueTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ValueTableModel::data(const QModelIndex& index, int role) const {
    // checkIndex confirms that the row and column are in range before Rows is indexed.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const ValueRow& row = Rows[static_cast<std::size_t>(index.row())];
    return QString::fromStdString(index.column() == 0 ? row.Label : row.Value);
}

QVariant ValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only vertical headers carry text: each row's label.
    if (orientation != Qt::Vertical || role != Qt::DisplayRole || section < 0 || section >= rowCount())
        return {};
    return QString::fromStdString(Rows[static_cast<std::size_t>(section)].Label);
}

Qt::ItemFlags ValueTableModel::flags(const QModelIndex& index) const {
    // Cells are enabled but neither selectable nor editable.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace oskel::ui
