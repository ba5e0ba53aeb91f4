#pragma once

#include <QRect>
#include <QString>

#include "engine/keyboard.h"
#include "ui/qt_text.h"

namespace oskel::ui {

// Where a key of the keyboard table lies in the keyboard frame, as the core lays it out
// (display/face_layout.h).
QRect KeyPlace(const KeyDescription& key);

// The key under a point of the keyboard frame; nullptr between keys.
const KeyDescription* KeyUnder(QPoint position);

// The key's three functions, as a tooltip or a screen reader tells them: "√x — f: A — g: x²".
QString KeyFunctionsText(const KeyDescription& key);

}  // namespace oskel::ui
