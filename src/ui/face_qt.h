#pragma once

#include <QColor>
#include <QRect>

#include "display/face_colours.h"
#include "display/face_layout.h"

namespace oskel::ui {

// The core's face description (display/face_layout.h, face_colours.h) in Qt's types.

inline QRect ToQRect(const FaceBox& box) {
    return QRect(static_cast<int>(box.Left), static_cast<int>(box.Top), static_cast<int>(box.Width),
                 static_cast<int>(box.Height));
}

inline QColor ToQColor(FaceColour colour) {
    return {colour.Red, colour.Green, colour.Blue};
}

}  // namespace oskel::ui
