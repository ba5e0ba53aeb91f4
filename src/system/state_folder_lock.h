#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace oskel::system {

// One calculator per state folder: whoever holds the lock of "oskel.lock" in the folder, a
// window or oskel-cli, keeps it until its process ends, so a crash never blocks the next start.
class StateFolderLock {
public:
    enum class Outcome {
        Taken,        // this process holds the folder
        HeldByOther,  // another calculator holds it
        Unguarded,    // no lock could be made (see Failure): a second calculator is not prevented
    };

    StateFolderLock() = default;
    ~StateFolderLock();
    StateFolderLock(const StateFolderLock&) = delete;
    StateFolderLock& operator=(const StateFolderLock&) = delete;

    // Tries once, without waiting; again after HeldByOther. The folder must exist.
    Outcome Take(const std::filesystem::path& folder);
    // Why the lock could not be made, after Unguarded.
    std::error_code Failure() const { return Why; }

private:
    int File = -1;
    std::error_code Why;
};

// The lock file's name in the state folder.
inline constexpr const char* LockFileName = "oskel.lock";

// What both front ends say when Take found no lock to take.
std::string UnguardedWarning(const std::filesystem::path& folder, std::error_code failure);

}  // namespace oskel::system
