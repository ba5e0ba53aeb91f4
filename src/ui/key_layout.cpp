#include "ui/key_layout.h"

#include <cmath>

#include "display/face_layout.h"

namespace oskel::ui {

QRect KeyPlace(const KeyDescription& key) {
    const FaceBox box = KeyBounds(key);
    return QRect(static_cast<int>(box.Left), static_cast<int>(box.Top), static_cast<int>(box.Width),
                 static_cast<int>(box.Height));
}

const KeyDescription* KeyUnder(QPoint position) {
    return KeyAtPoint(position.x(), position.y());
}

QString KeyFunctionsText(const KeyDescription& key) {
    return ToQString(oskel::KeyFunctionsText(key));
}

}  // namespace oskel::ui
