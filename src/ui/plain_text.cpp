/*
 * Builds labels and message boxes that show their text as plain text, and turns outside texts into
 * their shown form through ShownOutsideText and ShownMessage.
 */
#include "ui/plain_text.h"

#include <QLabel>
#include <QMessageBox>

#include "display/outside_text.h"

namespace oskel::ui {

QLabel* NewPlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void ShowAsPlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    // This rewrites the text the box already holds, so call it after the box's text is set.
    box.setText(QString::fromStdString(ShownMessage(box.text().toStdString())));
}

QString ShownText(std::string_view text) {
    return QString::fromStdString(ShownOutsideText(text));
}

QString ShownText(const QString& text) {
    return ShownText(text.toStdString());
}

}  // namespace oskel::ui
