#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace oskel::system {

// The calculator holding a state folder answers a second start on a local socket. The socket
// lives where no other user can reach it: in $XDG_RUNTIME_DIR (named after the state folder)
// when that is a folder only its user can enter, else in the state folder's own folder
// ".oskel-socket", kept at 0700.

// The socket of the calculator on `stateFolder`, for `user` with `runtimeFolder` as its
// $XDG_RUNTIME_DIR (empty: none).
std::filesystem::path InstanceSocketPath(const std::filesystem::path& stateFolder,
                                         std::string_view runtimeFolder, uid_t user);
// The same for this process's user and environment.
std::filesystem::path InstanceSocketPath(const std::filesystem::path& stateFolder);

// Before listening, with the state folder's lock held: makes the socket's folder where need
// be, takes away the access of others to it, and removes the socket a calculator that
// crashed left behind. The reason when the place cannot be trusted (a folder or a file of
// another user at the name): then nobody listens.
std::error_code PrepareToListen(const std::filesystem::path& socketPath, uid_t user);

// Whether the socket may be spoken to: it and its folder belong to `user`, and nobody else
// may enter the folder.
bool MayConnect(const std::filesystem::path& socketPath, uid_t user);

}  // namespace oskel::system
