/*
 * Clears leftover saves and leftover temporary placement files, the latter with a one-hour limit,
 * from the state folder; an empty folder path does nothing.
 */
#include "ui/leftover_saves.h"

#include <QString>
#include <chrono>

#include "persistence/file_writer.h"
#include "persistence/state_folder.h"
#include "ui/placement_store.h"

namespace oskel::ui {

void RemoveLeftoverSaves(const QString& stateDirectory) {
    if (stateDirectory.isEmpty()) return;
    const std::filesystem::path folder(stateDirectory.toStdU16String());
    oskel::RemoveLeftoverSaves(folder);
    RemoveLeftoverTemporaryFiles(folder, PlacementFileName, std::chrono::hours(1));
}

}  // namespace oskel::ui
