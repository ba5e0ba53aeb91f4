/*
 * Hands the core's key geometry, hit test and function text to the widgets as Qt rectangles,
 * points and strings.
 */
#include "ui/key_layout.h"

#include "ui/face_qt.h"

namespace oskel::ui {

QRect KeyPlace(const KeyDescription& key) {
    return ToQRect(KeyBounds(key));
}

const KeyDescription* KeyUnder(QPoint position) {
    return KeyAtPoint(position.x(), position.y());
}

QString KeyFunctionsText(const KeyDescription& key) {
    return ToQString(oskel::KeyFunctionsText(key));
}

}  // namespace oskel::ui
