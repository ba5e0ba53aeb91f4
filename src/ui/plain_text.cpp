#include "ui/plain_text.h"

#include <QLabel>
#include <QMessageBox>

namespace oskel::ui {

QLabel* NewPlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void ShowAsPlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
}

QString ShownText(std::string_view text) {
    // Only the head is converted: a character takes at most four bytes.
    const std::string_view head = text.substr(0, 4 * (MostShownCharacters + 1));
    QString shown = QString::fromUtf8(head.data(), static_cast<qsizetype>(head.size()));
    if (head.size() == text.size() && shown.size() <= MostShownCharacters) return shown;
    qsizetype cut = MostShownCharacters;
    if (shown.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
    shown.truncate(cut);
    return shown + QChar(0x2026);
}

}  // namespace oskel::ui
