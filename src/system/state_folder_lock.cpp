#include "system/state_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace oskel::system {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// A link is never followed: the lock must be the folder's own file. A lock file one may not
// write (read-only, immutable, a read-only folder) still locks when it can be read.
int OpenLockFile(const std::filesystem::path& path, std::error_code& failure) {
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int file = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0600);
    if (file >= 0) return file;
    failure = LastError();
    if (errno == EACCES || errno == EPERM || errno == EROFS) file = ::open(path.c_str(), O_RDONLY | flags);
    return file;
}

}  // namespace

StateFolderLock::~StateFolderLock() {
    if (File >= 0) ::close(File);
}

StateFolderLock::Outcome StateFolderLock::Take(const std::filesystem::path& folder) {
    if (File < 0) {
        std::error_code failure;
        File = OpenLockFile(folder / LockFileName, failure);
        if (File < 0) {
            Why = failure;
            return Outcome::Unguarded;
        }
    }
    if (::flock(File, LOCK_EX | LOCK_NB) == 0) return Outcome::Taken;
    if (errno == EWOULDBLOCK) return Outcome::HeldByOther;
    Why = LastError();
    return Outcome::Unguarded;
}

std::string UnguardedWarning(const std::filesystem::path& folder, std::error_code failure) {
    return "The state folder " + folder.string() + " cannot be locked (" + (folder / LockFileName).string() +
           ": " + failure.message() + "): a second calculator on this folder is not prevented.";
}

}  // namespace oskel::system
