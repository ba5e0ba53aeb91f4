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
void ShowAsPlainText(QMessageBox& box);

// A text from outside inside rich text of our own words.
inline QString EscapedForRichText(const QString& text) {
    return text.toHtmlEscaped();
}

// Most characters a label or a cell shows of a text from outside; a longer one is cut and
// ends in "…", so that showing costs the same whatever its size.
constexpr qsizetype MostShownCharacters = 300;

// The UTF-8 text as shown: whole, or its first MostShownCharacters characters and "…".
QString ShownText(std::string_view text);

}  // namespace oskel::ui
