#pragma once

#include <QColor>

#include "ui/face_qt.h"

namespace oskel::ui {

// The colours of the liquid-crystal display: the panel, lit ink and the faint ghost of an
// unlit segment.
inline QColor LcdPanelColour() {
    return ToQColor(FaceColours::LcdPanel);
}
inline QColor LcdInkColour() {
    return ToQColor(FaceColours::LcdInk);
}
inline QColor LcdGhostColour() {
    return ToQColor(FaceColours::LcdGhost);
}

}  // namespace oskel::ui
