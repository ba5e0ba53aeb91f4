// Where the calculator of a state folder listens, and when a socket there may be trusted.
#include "system/instance_socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "support/temp_directory.h"

namespace oskel::system {
namespace {

namespace fs = std::filesystem;

// Another user, for ownership the test cannot give away: the files are the test's own.
const uid_t Me = ::getuid();
const uid_t SomeoneElse = Me + 1;

// A socket bound at the path and left there, as by a calculator that crashed.
void LeaveSocket(const fs::path& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(socket);
}

mode_t ModeOf(const fs::path& path) {
    struct stat status = {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

class InstanceSocket : public ::testing::Test {
protected:
    InstanceSocket() {
        fs::create_directory(Runtime);
        fs::permissions(Runtime, fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directory(State);
    }
    fs::path InStateFolder() const { return State / ".oskel-socket" / "socket"; }

    oskel::testing::TempDirectory Root;
    fs::path Runtime = Root / "runtime";
    fs::path State = Root / "state";
};

// $XDG_RUNTIME_DIR only when it is a folder of the user's alone; else the state folder's own.
TEST_F(InstanceSocket, LivesInTheRuntimeFolderOnlyWhenPrivate) {
    const fs::path inRuntime = InstanceSocketPath(State, Runtime.string(), Me);
    EXPECT_EQ(inRuntime.parent_path(), Runtime);
    EXPECT_TRUE(inRuntime.filename().string().starts_with("oskel-"));
    // The same folder under another spelling is the same calculator; another folder is not.
    EXPECT_EQ(InstanceSocketPath(State / "." / "", Runtime.string(), Me), inRuntime);
    EXPECT_NE(InstanceSocketPath(Runtime, Runtime.string(), Me), inRuntime);

    EXPECT_EQ(InstanceSocketPath(State, "", Me), InStateFolder());
    EXPECT_EQ(InstanceSocketPath(State, "relative/run", Me), InStateFolder());
    EXPECT_EQ(InstanceSocketPath(State, (Root / "missing").string(), Me), InStateFolder());
    EXPECT_EQ(InstanceSocketPath(State, Runtime.string(), SomeoneElse), InStateFolder());
    fs::create_directory_symlink(Runtime, Root / "link");
    EXPECT_EQ(InstanceSocketPath(State, (Root / "link").string(), Me), InStateFolder());
    fs::permissions(Runtime, fs::perms::group_write | fs::perms::others_exec, fs::perm_options::add);
    EXPECT_EQ(InstanceSocketPath(State, Runtime.string(), Me), InStateFolder());
}

// The state folder's own socket folder is made, and kept, at 0700; a crashed calculator's
// socket is taken away.
TEST_F(InstanceSocket, ListeningMakesPrivateAndClearsStale) {
    EXPECT_FALSE(PrepareToListen(InStateFolder(), Me));
    EXPECT_EQ(ModeOf(InStateFolder().parent_path()), 0700U);
    LeaveSocket(InStateFolder());
    fs::permissions(InStateFolder().parent_path(), fs::perms::all, fs::perm_options::replace);
    EXPECT_FALSE(PrepareToListen(InStateFolder(), Me));
    EXPECT_EQ(ModeOf(InStateFolder().parent_path()), 0700U);
    EXPECT_FALSE(fs::exists(fs::symlink_status(InStateFolder())));
}

// A place another user holds is never listened on nor cleared.
TEST_F(InstanceSocket, ListeningRefusesAPlaceOfAnotherUser) {
    EXPECT_EQ(PrepareToListen(InStateFolder(), SomeoneElse), std::errc::permission_denied);
    LeaveSocket(InStateFolder());
    EXPECT_EQ(PrepareToListen(InStateFolder(), SomeoneElse), std::errc::permission_denied);
    EXPECT_TRUE(fs::is_socket(InStateFolder()));
    fs::remove(InStateFolder());
    oskel::testing::TempDirectory::Write(InStateFolder(), "planted");
    EXPECT_EQ(PrepareToListen(InStateFolder(), Me), std::errc::file_exists);
    EXPECT_TRUE(fs::is_regular_file(InStateFolder()));
    fs::remove(InStateFolder());
    fs::remove(InStateFolder().parent_path());
    fs::create_directory_symlink(Runtime, InStateFolder().parent_path());
    EXPECT_EQ(PrepareToListen(InStateFolder(), Me), std::errc::permission_denied);
}

TEST_F(InstanceSocket, SpokenToOnlyWhenTheUsersAlone) {
    EXPECT_FALSE(MayConnect(InStateFolder(), Me));  // nobody listens
    ASSERT_FALSE(PrepareToListen(InStateFolder(), Me));
    LeaveSocket(InStateFolder());
    EXPECT_TRUE(MayConnect(InStateFolder(), Me));
    EXPECT_FALSE(MayConnect(InStateFolder(), SomeoneElse));
    fs::permissions(InStateFolder().parent_path(), fs::perms::group_all, fs::perm_options::add);
    EXPECT_FALSE(MayConnect(InStateFolder(), Me));
    fs::permissions(InStateFolder().parent_path(), fs::perms::group_all, fs::perm_options::remove);
    fs::remove(InStateFolder());
    oskel::testing::TempDirectory::Write(InStateFolder(), "");
    EXPECT_FALSE(MayConnect(InStateFolder(), Me));
}

}  // namespace
}  // namespace oskel::system
