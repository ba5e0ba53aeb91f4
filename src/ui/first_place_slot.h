#pragma once

#include <QLockFile>
#include <QPoint>
#include <QString>
#include <memory>

namespace oskel::ui {

// Calculators started at once on other state folders, none with a place of its own yet,
// open a step apart instead of on top of each other: each holds the first free one of a few
// numbered lock files in the user's runtime folder while it runs, and its number is its step.
class FirstPlaceSlot {
public:
    static constexpr int Slots = 8;

    // Takes the first free slot in folder (the user's runtime folder); slot 0 when there is no
    // folder, it cannot hold one, or all are taken.
    explicit FirstPlaceSlot(const QString& folder);

    int Number() const { return Taken; }

    // The place of a calculator in slot: a step down and right of place for each slot before it.
    static QPoint PlaceFor(QPoint place, int slot);

private:
    std::unique_ptr<QLockFile> Held;
    int Taken = 0;
};

}  // namespace oskel::ui
