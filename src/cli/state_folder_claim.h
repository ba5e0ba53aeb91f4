#pragma once

#include <iosfwd>
#include <string>

#include "system/state_folder_lock.h"

namespace oskel::cli {

// With a state folder, oskel-cli holds the folder's lock for its whole session, as the window
// does, and clears what killed saves left there. False, with a word on `err`, when another
// calculator holds the folder: then nothing is to be pressed or written. A folder that cannot
// be locked is used all the same, after a warning.
bool ClaimStateFolder(const std::string& folder, system::StateFolderLock& lock, std::ostream& err);

}  // namespace oskel::cli
