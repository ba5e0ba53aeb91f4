#pragma once

#include <QSize>

#include "engine/keyboard.h"

class QPainter;

namespace oskel::ui {

// The three pictures of the keyboard: which shifted functions stand out.
enum class ShiftPicture { Unshifted, FHighlighted, GHighlighted };

// Paints the whole keyboard, body and keys with their labels, in the frame's logical
// coordinates.
void PaintKeyboard(QPainter& painter, QSize size, ShiftPicture picture);

// Paints one key held down, over a keyboard painted in the same picture.
void PaintPressedKey(QPainter& painter, const KeyDescription& key, ShiftPicture picture);

}  // namespace oskel::ui
