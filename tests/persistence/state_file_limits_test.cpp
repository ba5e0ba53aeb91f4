// A state file that cannot be read is reported at start and never written over, whatever
// stands at its name; start-up neither waits on it nor reads it without end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "persistence/file_refusal.h"
#include "state_test_support.h"

namespace oskel {
namespace {

using testing::ApplicationRun;
using testing::TempDirectory;
namespace fs = std::filesystem;

enum class Found { PipeWithoutWriter, LinkToZeroDevice, Folder, LargerThanTheLimit, TooLongAProgram };

struct UnreadableCase {
    Found What;
    const char* Reason;
};

class UnreadableStateFile : public ::testing::TestWithParam<UnreadableCase> {
protected:
    // Puts the thing at the state file's name.
    void Plant() {
        switch (GetParam().What) {
            case Found::PipeWithoutWriter:
                ASSERT_EQ(::mkfifo(File.c_str(), 0600), 0);
                break;
            case Found::LinkToZeroDevice:
                fs::create_symlink("/dev/zero", File);
                break;
            case Found::Folder:
                fs::create_directory(File);
                break;
            case Found::LargerThanTheLimit:
                TempDirectory::Write(File, "[States]\nUser=1\n");
                fs::resize_file(File, MostFileBytes + 1);  // sparse: costs no disk
                break;
            case Found::TooLongAProgram: {
                std::ofstream file(File, std::ios::binary);
                file << "[States]\nUser=1\n[Program]\n";
                for (std::size_t i = 0; i <= MostProgramLines; ++i) file << "S=1\n";
                break;
            }
        }
    }
    std::uintmax_t SizeOrZero() const {
        std::error_code error;
        return fs::is_regular_file(fs::symlink_status(File)) ? fs::file_size(File, error) : 0;
    }

    TempDirectory Dir;
    fs::path File = Dir / "Oskel0.ini";
};

std::string NameOf(const ::testing::TestParamInfo<UnreadableCase>& info) {
    constexpr const char* names[] = {"PipeWithoutWriter", "LinkToZeroDevice", "Folder", "LargerThanTheLimit",
                                     "TooLongAProgram"};
    return names[static_cast<int>(info.param.What)];
}

TEST_P(UnreadableStateFile, IsReportedAtStartAndLeftAsItIs) {
    Plant();
    const fs::file_type type = fs::symlink_status(File).type();
    const std::uintmax_t size = SizeOrZero();

    ApplicationRun run(Dir.String());
    EXPECT_EQ(run.Host.Messages,
              std::vector<std::string>{"Unable to read " + File.string() + " (" + GetParam().Reason +
                                       "). The calculator starts with its start values and leaves the "
                                       "file as it is."});
    EXPECT_FALSE(run.State().UserMode);
    EXPECT_TRUE(run.State().Program.empty());

    run.Host.Messages.clear();
    EXPECT_FALSE(run.Calc.SaveOskel());
    EXPECT_EQ(run.Host.Messages, std::vector<std::string>{"Unable to write to " + File.string()});
    EXPECT_EQ(run.Calc.LastFileError().message(), GetParam().Reason);
    EXPECT_EQ(fs::symlink_status(File).type(), type);
    EXPECT_EQ(SizeOrZero(), size);
}

INSTANTIATE_TEST_SUITE_P(
    Found, UnreadableStateFile,
    ::testing::Values(UnreadableCase{Found::PipeWithoutWriter, "Not a regular file"},
                      UnreadableCase{Found::LinkToZeroDevice, "Not a regular file"},
                      UnreadableCase{Found::Folder, "Is a directory"},
                      UnreadableCase{Found::LargerThanTheLimit, "The file is larger than 64 MiB"},
                      UnreadableCase{Found::TooLongAProgram, "The program has more than 2,000,000 lines"}),
    NameOf);

// A link named Oskel0.ini is followed whether its file is there yet or not.
TEST(StateFileLink, IsFollowedAlsoBeforeItsFileExists) {
    for (const bool targetExists : {true, false}) {
        TempDirectory dir;
        fs::create_directory(dir / "store");
        if (targetExists) TempDirectory::Write(dir / "store" / "real.ini", "[States]\nUser=1\n");
        fs::create_symlink("store/real.ini", dir / "Oskel0.ini");
        ApplicationRun run(dir.String());
        EXPECT_EQ(run.State().UserMode, targetExists);
        run.State().Memory[0] = 7;
        EXPECT_TRUE(run.Calc.SaveOskel()) << targetExists;
        EXPECT_TRUE(fs::is_symlink(dir / "Oskel0.ini")) << targetExists;
        EXPECT_NE(TempDirectory::Read(dir / "store" / "real.ini").find("Mem0=7"), std::string::npos);
        EXPECT_EQ(ApplicationRun(dir.String()).State().Memory[0], 7);
    }
}

// A state folder that cannot exist (a part of its path is a plain file) has no state file:
// start-up takes the start values without a word, and only the save says it failed.
TEST(StateFolderBelowAFile, StartsQuietlyAndReportsTheSave) {
    TempDirectory dir;
    TempDirectory::Write(dir / "file", "");
    ApplicationRun run((dir / "file" / "state").string());
    EXPECT_TRUE(run.Host.Messages.empty());
    EXPECT_FALSE(run.Calc.SaveOskel());
    EXPECT_EQ(run.Host.Messages.size(), 1u);
}

}  // namespace
}  // namespace oskel
