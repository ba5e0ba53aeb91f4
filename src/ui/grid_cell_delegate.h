#pragma once

#include <QStyledItemDelegate>

namespace oskel::ui {

// Paints a cell of the inspector windows' grids: its background colour when it has one,
// then its text 2 pixels from the left edge, clipped by the cell but never shortened with
// an ellipsis (the label columns are narrower than the style's padding allows).
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace oskel::ui
