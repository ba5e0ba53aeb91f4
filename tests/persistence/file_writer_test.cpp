#include "persistence/file_writer.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace oskel
