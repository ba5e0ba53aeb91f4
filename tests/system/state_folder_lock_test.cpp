// The state folder's lock: one holder at a time, and a lock file that cannot be locked is told.
#include "system/state_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_directory.h"

namespace oskel::system {
namespace {

namespace fs = std::filesystem;
using Outcome = StateFolderLock::Outcome;

// Destroying the first holder through reset releases its lock, and the second object, which has
// already failed once, can then take it. The lock file that results is readable and writable by
// its owner only.
TEST(StateFolderLock, OneHolderAtATimeUntilItLetsGo) {
    oskel::testing::TempDirectory folder;
    auto first = std::make_unique<StateFolderLock>();
    EXPECT_EQ(first->Take(folder.Path()), Outcome::Taken);
    StateFolderLock second;  // another open file: as another process sees it
    EXPECT_EQ(second.Take(folder.Path()), Outcome::HeldByOther);
    first.reset();
    EXPECT_EQ(second.Take(folder.Path()), Outcome::Taken);
    EXPECT_EQ(fs::status(folder / LockFileName).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// A lock file nobody may write still locks: reading it is enough.
TEST(StateFolderLock, AReadOnlyLockFileStillGuards) {
    oskel::testing::TempDirectory folder;
    oskel::testing::TempDirectory::Write(folder / LockFileName, "");
    fs::permissions(folder / LockFileName, fs::perms::owner_read);
    StateFolderLock first;
    StateFolderLock second;
    EXPECT_EQ(first.Take(folder.Path()), Outcome::Taken);
    EXPECT_EQ(second.Take(folder.Path()), Outcome::HeldByOther);
}

// One way to plant something at the lock file's path: Plant builds it, Reason is the error
// Failure() must report, and Name becomes the suffix of the instance's test name.
struct Unlockable {
    const char* Name;
    void (*Plant)(const fs::path& lockFile);
    std::errc Reason;
};

const Unlockable UnlockableCases[] = {
    {"Folder", [](const fs::path& lock) { fs::create_directory(lock); }, std::errc::is_a_directory},
    {"LinkToAFile",
     [](const fs::path& lock) {
         oskel::testing::TempDirectory::Write(lock.parent_path() / "elsewhere", "");
         // The relative target resolves next to the link, inside the state folder.
         fs::create_symlink("elsewhere", lock);
     },
     std::errc::too_many_symbolic_link_levels},
    {"DanglingLink", [](const fs::path& lock) { fs::create_symlink("/nonexistent/oskel.lock", lock); },
     std::errc::too_many_symbolic_link_levels},
    {"MissingFolder", [](const fs::path& lock) { fs::remove(lock.parent_path()); },
     std::errc::no_such_file_or_directory},
};

class UnlockableLockFile : public ::testing::TestWithParam<Unlockable> {};

// Never followed nor replaced: the warning names the lock file and the reason.
TEST_P(UnlockableLockFile, IsReportedAndLeftAsItIs) {
    oskel::testing::TempDirectory root;
    const fs::path folder = root / "state";
    fs::create_directory(folder);
    GetParam().Plant(folder / LockFileName);
    // Recorded before Take so the last check can show nothing was followed, replaced or created.
    // For MissingFolder this is not_found, and it must still be not_found afterwards.
    const fs::file_type planted = fs::symlink_status(folder / LockFileName).type();
    StateFolderLock lock;
    EXPECT_EQ(lock.Take(folder), Outcome::Unguarded);
    // Compared as an error_code in the generic category, built from the case's errc.
    EXPECT_EQ(lock.Failure(), std::make_error_code(GetParam().Reason));
    EXPECT_EQ(UnguardedWarning(folder, lock.Failure()),
              "The state folder " + folder.string() + " cannot be locked (" +
                  (folder / LockFileName).string() + ": " + lock.Failure().message() +
                  "): a second calculator on this folder is not prevented.");
    EXPECT_EQ(fs::symlink_status(folder / LockFileName).type(), planted);
}

// Each case's Name becomes the test suffix, for example
// StateFolderLock/UnlockableLockFile.IsReportedAndLeftAsItIs/Folder.
INSTANTIATE_TEST_SUITE_P(StateFolderLock, UnlockableLockFile, ::testing::ValuesIn(UnlockableCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace oskel::system
