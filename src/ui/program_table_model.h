#pragma once

#include <QAbstractTableModel>

namespace oskel {
class ProgramView;
}

namespace oskel::ui {

// The program memory window's steps: "001-", the line, its mnemonic. Rows are read from
// the program view when the grid paints them, so a long program costs nothing per row; the
// current step's row carries the highlight colour as its background.
class ProgramTableModel : public QAbstractTableModel {
public:
    explicit ProgramTableModel(const ProgramView& view, QObject* parent = nullptr);

    // After the view was captured anew. full: lines may have changed, otherwise only the
    // pointer (and the rows are repainted where the highlight left and arrived).
    void Refresh(bool full);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Each row's label heads it (the grid shows no headers; screen readers read them).
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static QColor HighlightColour();

private:
    void RowChanged(int row);

    const ProgramView& View;
    int Rows = 0;
    int CurrentRow = -1;
};

}  // namespace oskel::ui
