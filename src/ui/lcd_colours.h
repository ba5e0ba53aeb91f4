#pragma once

#include <QColor>

#include "display/face_colours.h"

namespace oskel::ui {

inline QColor ToQColor(FaceColour colour) {
    return {colour.Red, colour.Green, colour.Blue};
}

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
