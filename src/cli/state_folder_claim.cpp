/*
 * Creates the state folder if need be, takes its lock and tells err what the outcome means for the
 * session. Only HeldByOther turns the folder down; an unguarded folder gets a warning and is used
 * anyway. Leftover saves are removed only once the lock outcome is settled, so nothing is removed
 * from a folder that another calculator holds.
 */
#include "cli/state_folder_claim.h"

#include <filesystem>
#include <ostream>

#include "display/outside_text.h"
#include "persistence/state_folder.h"

namespace oskel::cli {

bool ClaimStateFolder(const std::string& folder, system::StateFolderLock& lock, std::ostream& err) {
    const std::filesystem::path path(folder);
    std::error_code ignored;  // a folder that cannot be made shows as a lock that cannot be made
    std::filesystem::create_directories(path, ignored);
    switch (lock.Take(path)) {
        case system::StateFolderLock::Outcome::HeldByOther:
            err << "oskel-cli: another calculator uses the state folder " << ShownOutsideText(folder)
                << "; nothing is pressed or written\n";
            return false;
        case system::StateFolderLock::Outcome::Unguarded:
            err << "oskel-cli: " << ShownMessage(system::UnguardedWarning(path, lock.Failure())) << '\n';
            break;
        case system::StateFolderLock::Outcome::Taken:
            break;
    }
    RemoveLeftoverSaves(path);
    return true;
}

}  // namespace oskel::cli
