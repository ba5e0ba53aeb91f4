#include "ui/key_layout.h"

namespace oskel::ui {

namespace {

constexpr int FirstColumn = 4;
constexpr int ColumnPitch = 44;
constexpr int FirstRow = 22;
constexpr int RowPitch = 48;
constexpr int KeyWidth = 40;
constexpr int KeyHeight = 30;

}  // namespace

QRect KeyPlace(const KeyDescription& key) {
    return {FirstColumn + ColumnPitch * key.Column, FirstRow + RowPitch * key.Row, KeyWidth,
            KeyHeight + RowPitch * (key.RowSpan - 1)};
}

const KeyDescription* KeyUnder(QPoint position) {
    for (const KeyDescription& key : Keyboard())
        if (KeyPlace(key).contains(position)) return &key;
    return nullptr;
}

QString KeyFunctionsText(const KeyDescription& key) {
    QString text = ToQString(key.Face);
    if (!key.FLabel.empty()) text += QStringLiteral(" — f: ") + ToQString(key.FLabel);
    if (!key.GLabel.empty()) text += QStringLiteral(" — g: ") + ToQString(key.GLabel);
    return text;
}

}  // namespace oskel::ui
