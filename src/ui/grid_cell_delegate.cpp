/*
 * Paints grid cells directly with QPainter instead of handing them to the style.
 */
#include "ui/grid_cell_delegate.h"

#include <QPainter>

namespace oskel::ui {

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // Saving and restoring keeps this cell's clip, font and pen from carrying over to the next
    // cell painted.
    painter->save();
    painter->setClipRect(option.rect);
    if (const QVariant background = index.data(Qt::BackgroundRole); background.canConvert<QBrush>())
        painter->fillRect(option.rect, background.value<QBrush>());
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    // A cell whose model gives no alignment is drawn at the left, centred vertically.
    const auto flags =
        alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    // TextSingleLine keeps line breaks in the value from wrapping it onto a second line.
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), int(flags) | Qt::TextSingleLine,
                      index.data().toString());
    painter->restore();
}

}  // namespace oskel::ui
