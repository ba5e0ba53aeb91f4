#pragma once

class QString;

namespace oskel::ui {

// Removes the temporary files that saves of the state file and the placement file left in
// the state folder when they were killed half-way: those last written over an hour ago, as
// another calculator may be saving into the folder now.
void RemoveLeftoverSaves(const QString& stateDirectory);

}  // namespace oskel::ui
