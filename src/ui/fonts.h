#pragma once

#include <QFont>
#include <QString>

namespace oskel::ui {

// The one font of the painted keyboard, the annunciators, the inspector windows and the About
// box: Liberation Sans, built into the program so that it looks the same on every system.
QString UiFontFamily();

// The font at a size in pixels. Its digits are all as wide as each other (tabular), so that
// columns of numbers line up.
QFont UiFont(qreal pixels, bool bold = false);

// Liberation Mono, for the tape, whose lines are laid out in columns of characters.
QFont UiFixedFont(qreal pixels);

}  // namespace oskel::ui
