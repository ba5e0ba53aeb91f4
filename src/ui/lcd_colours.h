#pragma once

#include <QColor>

namespace oskel::ui {

// The colours of the liquid-crystal display: the panel, lit ink and the faint ghost of an
// unlit segment.
inline QColor LcdPanelColour() {
    return {146, 162, 131};
}
inline QColor LcdInkColour() {
    return {26, 33, 24};
}
inline QColor LcdGhostColour() {
    return {137, 153, 122};
}

}  // namespace oskel::ui
