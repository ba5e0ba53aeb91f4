/*
 * Chooses where a calculator's instance socket lives and checks that place before listening or
 * connecting. InstanceSocketPath uses the runtime folder only when it is absolute and passes
 * OnlyUsersFolder, naming the socket after a hash of the state folder so each state folder gets
 * its own socket there; otherwise a subfolder of the state folder is used. PrepareToListen creates
 * or tightens the socket's folder and removes a leftover socket of the same user, and MayConnect
 * repeats the ownership checks before a client connects.
 */
#include "system/instance_socket.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace oskel::system {

namespace fs = std::filesystem;

namespace {

constexpr const char* PrivateFolderName = ".oskel-socket";
constexpr const char* PrivateSocketName = "socket";
constexpr mode_t OthersAccess = S_IRWXG | S_IRWXO;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// A folder (not a link to one) of `user` that nobody else may enter.
bool OnlyUsersFolder(const fs::path& folder, uid_t user) {
    struct stat status = {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == user &&
           (status.st_mode & OthersAccess) == 0;
}

// The same folder gives the same name in every process; its text is no secret.
std::string FolderHash(const fs::path& folder) {
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(folder, error), error);
    std::uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a
    // The canonical path is hashed when it could be found, so two spellings of one folder share a
    // socket; otherwise the path as given is hashed.
    for (const unsigned char c : (error ? folder : canonical).string()) hash = (hash ^ c) * 1099511628211ULL;
    char text[17];
    // Sixteen zero-padded hex digits and the closing NUL fill the 17-byte buffer exactly.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

fs::path InstanceSocketPath(const fs::path& stateFolder, std::string_view runtimeFolder, uid_t user) {
    const fs::path runtime(runtimeFolder);
    if (runtime.is_absolute() && OnlyUsersFolder(runtime, user))
        return runtime / ("oskel-" + FolderHash(stateFolder));
    return stateFolder / PrivateFolderName / PrivateSocketName;
}

fs::path InstanceSocketPath(const fs::path& stateFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return InstanceSocketPath(stateFolder, runtime == nullptr ? "" : runtime, ::getuid());
}

std::error_code PrepareToListen(const fs::path& socketPath, uid_t user) {
    const fs::path folder = socketPath.parent_path();
    // EEXIST is accepted: an existing folder is checked below instead.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return LastError();
    struct stat status = {};
    if (::lstat(folder.c_str(), &status) != 0) return LastError();
    if (!S_ISDIR(status.st_mode) || status.st_uid != user)
        return std::make_error_code(std::errc::permission_denied);
    // Group and other bits are cleared and the owner's are kept, e.g. 0755 becomes 0700.
    if ((status.st_mode & OthersAccess) != 0 && ::chmod(folder.c_str(), status.st_mode & ~OthersAccess) != 0)
        return LastError();
    // No socket at the path is the usual case and not an error.
    if (::lstat(socketPath.c_str(), &status) != 0) return errno == ENOENT ? std::error_code() : LastError();
    // Only a socket of our own is taken away; the lock says its calculator is gone.
    if (!S_ISSOCK(status.st_mode) || status.st_uid != user)
        return std::make_error_code(std::errc::file_exists);
    return ::unlink(socketPath.c_str()) == 0 ? std::error_code() : LastError();
}

bool MayConnect(const fs::path& socketPath, uid_t user) {
    struct stat status = {};
    return OnlyUsersFolder(socketPath.parent_path(), user) && ::lstat(socketPath.c_str(), &status) == 0 &&
           S_ISSOCK(status.st_mode) && status.st_uid == user;
}

}  // namespace oskel::system
