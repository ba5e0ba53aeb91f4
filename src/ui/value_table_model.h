#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "display/register_view.h"

namespace oskel::ui {

// Two columns, label and value, over the rows of a register view: the stack window's or
// the storage registers window's. Refresh takes the rows anew from the source.
class ValueTableModel : public QAbstractTableModel {
public:
    using RowSource = std::function<std::vector<ValueRow>()>;

    explicit ValueTableModel(RowSource source, QObject* parent = nullptr);

    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Each row's label heads it (the grid shows no headers; screen readers read them).
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    RowSource Source;
    std::vector<ValueRow> Rows;
};

}  // namespace oskel::ui
