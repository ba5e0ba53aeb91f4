#pragma once

#include <filesystem>
#include <string_view>

namespace oskel {

// The paper tape's file in the state folder, beside the state file.
inline constexpr std::string_view TapeFileName = "Oskel-tape.txt";

// Removes the temporary files that saves of the state file and the tape left in the state
// folder when they were killed half-way: those last written over an hour ago, as another
// calculator may be saving into the folder now.
void RemoveLeftoverSaves(const std::filesystem::path& stateFolder);

}  // namespace oskel
