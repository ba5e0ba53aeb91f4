#pragma once

#include <QString>
#include <string_view>

class QLabel;
class QMessageBox;
class QWidget;

namespace oskel::ui {

// Every label and message box of the calculator shows its text as plain text. Texts from
// outside the program (file names, paths, the state file, the clipboard, the network, the
// system's error texts) reach them; left to guess, Qt takes a text with a tag in it for rich
// text and reads whatever file an <img> names, on the window's thread.
QLabel* NewPlainLabel(const QString& text, QWidget* parent);
// Plain text, and the characters that would act instead of showing escaped (ShownMessage).
void ShowAsPlainText(QMessageBox& box);

// A text from outside inside rich text of our own words.
inline QString EscapedForRichText(const QString& text) {
    return text.toHtmlEscaped();
}

// A text from outside as a label or a cell shows it: escaped and cut as ShownOutsideText
// does, so that showing costs the same whatever its size.
QString ShownText(std::string_view text);
QString ShownText(const QString& text);

}  // namespace oskel::ui
