#pragma once

class QString;

namespace oskel::ui {

// Removes the temporary files that killed saves left in the state folder: those of the
// state file and the tape (see oskel::RemoveLeftoverSaves) and those of the placement file.
void RemoveLeftoverSaves(const QString& stateDirectory);

}  // namespace oskel::ui
