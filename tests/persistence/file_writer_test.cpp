#include "persistence/file_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "persistence/ini_file.h"
#include "support/temp_directory.h"

namespace oskel {
namespace {

using testing::TempDirectory;
namespace fs = std::filesystem;

// Writes the first half of the content, then gives up or dies the way a crash or a
// full disk would stop a real write.
class HalfWriter : public FileWriter {
public:
    enum class Ending { ReportsFailure, Crashes };
    explicit HalfWriter(Ending ending) : How(ending) {}

    std::error_code WriteFile(const fs::path& path, std::string_view content,
                              std::optional<fs::perms>) override {
        TempDirectory::Write(path, content.substr(0, content.size() / 2));
        if (How == Ending::Crashes) throw std::runtime_error("power cut");
        return std::make_error_code(std::errc::no_space_on_device);
    }

private:
    Ending How;
};

class FileReplacement : public ::testing::Test {
protected:
    TempDirectory Dir;
    fs::path Target = Dir / "Oskel0.ini";
};

TEST_F(FileReplacement, NewContentReplacesTheOldAndLeavesNoTemporaryFile) {
    TempDirectory::Write(Target, "old");
    DiskFileWriter writer;
    ASSERT_EQ(ReplaceFileContent(Target, "new content\n", writer), std::error_code());
    EXPECT_EQ(TempDirectory::Read(Target), "new content\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir.Path()), fs::directory_iterator()), 1);
}

TEST_F(FileReplacement, AFailedWriteLeavesTheOldFileWhole) {
    const std::string old = "[States]\nUser=1\n[Memory]\nMem0=3.5\n";
    TempDirectory::Write(Target, old);
    IniFile file(old);
    file.WriteString("Memory", "Mem1", std::string(1000, '7'));

    HalfWriter failing(HalfWriter::Ending::ReportsFailure);
    EXPECT_EQ(file.Save(Target, failing), std::errc::no_space_on_device);
    EXPECT_EQ(TempDirectory::Read(Target), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir.Path()), fs::directory_iterator()), 1)
        << "the temporary file is removed";

    HalfWriter crashing(HalfWriter::Ending::Crashes);
    EXPECT_THROW(file.Save(Target, crashing), std::runtime_error);
    EXPECT_EQ(TempDirectory::Read(Target), old);

    // The next save after the crash goes through over the half-written leftover.
    EXPECT_EQ(file.Save(Target), std::error_code());
    EXPECT_EQ(TempDirectory::Read(Target), file.Text());
}

TEST_F(FileReplacement, UnwritablePlacesFail) {
    DiskFileWriter writer;
    EXPECT_EQ(ReplaceFileContent(Dir / "missing" / "Oskel0.ini", "x", writer),
              std::errc::no_such_file_or_directory);
    fs::create_directory(Target);  // a directory where the file should be
    EXPECT_EQ(ReplaceFileContent(Target, "x", writer), std::errc::is_a_directory);
    EXPECT_TRUE(fs::is_directory(Target));
}

TEST_F(FileReplacement, ALinkStaysALinkToTheNewContent) {
    const fs::path real = Dir / "real.ini";
    TempDirectory::Write(real, "old");
    fs::create_symlink(real, Target);
    DiskFileWriter writer;
    ASSERT_EQ(ReplaceFileContent(Target, "new", writer), std::error_code());
    EXPECT_TRUE(fs::is_symlink(Target));
    EXPECT_EQ(TempDirectory::Read(real), "new");
}

// A save killed before its rename leaves its temporary file: at start the old ones of our
// own go, anything else stays.
TEST_F(FileReplacement, LeftoverTemporaryFilesOlderThanTheAgeAreRemoved) {
    const struct {
        const char* Name;
        bool Old;
        bool Removed;
    } files[] = {
        {".Oskel0.ini.aZ09bY18.tmp", true, true},
        {".Oskel0.ini.aZ09bY18.tmp.keep", true, false},  // not a name the writer gives
        {".Oskel0.ini.aZ09bY1.tmp", true, false},        // seven letters
        {".Oskel0.ini.aZ09b-18.tmp", true, false},       // a character the writer never picks
        {".Oskel0.ini.youngone.tmp", false, false},      // a save may be writing it now
        {".Oskel.ini.aZ09bY18.tmp", true, false},        // another target's
        {"Oskel0.ini.aZ09bY18.tmp", true, false},
    };
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::minutes(61);
    for (const auto& file : files) {
        TempDirectory::Write(Dir / file.Name, "half a save");
        if (file.Old) fs::last_write_time(Dir / file.Name, hourAgo);
    }
    // Neither a link nor a folder of such a name is one of ours.
    TempDirectory::Write(Dir / "linked", "kept");
    fs::last_write_time(Dir / "linked", hourAgo);
    fs::create_symlink(Dir / "linked", Dir / ".Oskel0.ini.linkLINK.tmp");
    fs::create_directory(Dir / ".Oskel0.ini.foldFOLD.tmp");
    fs::last_write_time(Dir / ".Oskel0.ini.foldFOLD.tmp", hourAgo);

    EXPECT_EQ(RemoveLeftoverTemporaryFiles(Dir.Path(), "Oskel0.ini", std::chrono::hours(1)), 1u);
    for (const auto& file : files) EXPECT_EQ(fs::exists(Dir / file.Name), !file.Removed) << file.Name;
    EXPECT_TRUE(fs::is_symlink(Dir / ".Oskel0.ini.linkLINK.tmp"));
    EXPECT_EQ(TempDirectory::Read(Dir / "linked"), "kept");
    EXPECT_TRUE(fs::is_directory(Dir / ".Oskel0.ini.foldFOLD.tmp"));
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(Dir / "missing", "Oskel0.ini", std::chrono::hours(1)), 0u);
}

}  // namespace
}  // namespace oskel
