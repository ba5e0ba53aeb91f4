/*
 * Passes both names saved in the state folder, the state file's and the tape's, to
 * RemoveLeftoverTemporaryFiles with a one-hour age.
 */
#include "persistence/state_folder.h"

#include <chrono>

#include "persistence/file_writer.h"
#include "persistence/state_file.h"

namespace oskel {

void RemoveLeftoverSaves(const std::filesystem::path& stateFolder) {
    for (const std::string_view name : {StateFileName, TapeFileName})
        RemoveLeftoverTemporaryFiles(stateFolder, name, std::chrono::hours(1));
}

}  // namespace oskel
