#include "ui/first_place_slot.h"

#include <QDir>

namespace oskel::ui {

namespace {

// As far as the caption of a window below stays in sight.
constexpr QPoint Step(40, 40);

}  // namespace

FirstPlaceSlot::FirstPlaceSlot(const QString& folder) {
    if (folder.isEmpty() || !QDir(folder).exists()) return;
    for (int slot = 0; slot < Slots; ++slot) {
        auto lock = std::make_unique<QLockFile>(
            QDir(folder).filePath(QStringLiteral("oskel-place-%1.lock").arg(slot)));
        // Only a lock whose calculator has ended is stale, however old it is.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) continue;
        Held = std::move(lock);
        Taken = slot;
        return;
    }
}

QPoint FirstPlaceSlot::PlaceFor(QPoint place, int slot) {
    return place + Step * slot;
}

}  // namespace oskel::ui
