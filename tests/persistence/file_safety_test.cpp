// Saving never harms what stands at or beside the target: devices, pipes, planted links,
// other files, and another calculator saving into the same folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "persistence/file_writer.h"
#include "persistence/ini_file.h"
#include "persistence/state_file.h"
#include "state_test_support.h"

namespace oskel {
namespace {

using testing::TempDirectory;
namespace fs = std::filesystem;

// Counts the entries directly in folder, without recursing, so a test can check that no temporary
// file was left behind.
std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Each test gets a fresh temporary folder with the state-file path inside it as Target.
class SaveTarget : public ::testing::Test {
protected:
    TempDirectory Dir;
    fs::path Target = Dir / "Oskel0.ini";
    DiskFileWriter Writer;
};

// What a save finds at its target, after following links: only a plain file is replaced.
enum class Found { Pipe, LinkToPipe, LinkToNullDevice };

class SaveOverSomethingElse : public SaveTarget, public ::testing::WithParamInterface<Found> {};

TEST_P(SaveOverSomethingElse, IsRefusedAndReplacesNothing) {
    const fs::path pipe = Dir / "pipe";
    // Every case creates the pipe. In LinkToNullDevice it only sits beside the target, and it is
    // still counted among the entries.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    switch (GetParam()) {
        case Found::Pipe:
            fs::rename(pipe, Target);
            break;
        case Found::LinkToPipe:
            fs::create_symlink(pipe, Target);
            break;
        case Found::LinkToNullDevice:
            fs::create_symlink("/dev/null", Target);
            break;
    }
    // The count is taken after setup, so a refused save must leave exactly these entries.
    const std::size_t entries = EntriesIn(Dir.Path());
    // The save is refused without opening what the link or name points at. The error code also
    // carries its own message text.
    const std::error_code reason = ReplaceFileContent(Target, "content", Writer);
    EXPECT_EQ(reason, FileRefusal::NotARegularFile);
    EXPECT_EQ(reason.message(), "Not a regular file");

    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // Whichever name the pipe ended at, it must still be a pipe and not a replaced file.
    EXPECT_TRUE(fs::is_fifo(GetParam() == Found::Pipe ? Target : pipe));
    if (GetParam() != Found::Pipe) {
        EXPECT_TRUE(fs::is_symlink(Target));
    }
    EXPECT_EQ(EntriesIn(Dir.Path()), entries) << "no temporary file is left";
}

std::string NameOf(const ::testing::TestParamInfo<Found>& info) {
    constexpr const char* names[] = {"Pipe", "LinkToPipe", "LinkToNullDevice"};
    // The names array is indexed by the enum value, so its order must match the declaration of
    // Found.
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveOverSomethingElse,
                         ::testing::Values(Found::Pipe, Found::LinkToPipe, Found::LinkToNullDevice), NameOf);

// The same refusal seen through a full application save: SaveOskel returns false and the host gets
// the unwritable message.
TEST_F(SaveTarget, StateFileThatIsADeviceIsReportedAsUnwritable) {
    fs::create_symlink("/dev/null", Target);
    testing::ApplicationRun run(Dir.String());
    EXPECT_FALSE(run.Calc.SaveOskel());
    EXPECT_EQ(run.Host.Messages.back(), "Unable to write to " + Target.string());
    EXPECT_TRUE(fs::is_symlink(Target));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SaveTarget, NamesBesideTheTargetAreNeitherFollowedNorRemoved) {
    const fs::path victim = Dir / "victim.txt";
    TempDirectory::Write(victim, "precious");
    TempDirectory::Write(Target, "old");
    // A link at the name Target plus ".tmp" would send a save that used a fixed temporary name
    // into victim.txt.
    fs::create_symlink(victim, Dir / "Oskel0.ini.tmp");  // planted where a fixed name would go
    TempDirectory::Write(Dir / "x.prg.tmp", "someone else's");

    EXPECT_EQ(ReplaceFileContent(Target, "new", Writer), std::error_code());
    EXPECT_EQ(ReplaceFileContent(Dir / "x.prg", "program", Writer), std::error_code());

    EXPECT_EQ(TempDirectory::Read(Target), "new");
    EXPECT_EQ(TempDirectory::Read(Dir / "x.prg"), "program");
    EXPECT_TRUE(fs::is_symlink(Dir / "Oskel0.ini.tmp"));
    EXPECT_EQ(TempDirectory::Read(victim), "precious");
    EXPECT_EQ(TempDirectory::Read(Dir / "x.prg.tmp"), "someone else's");
    // The five entries are victim.txt, Target, the planted link, x.prg.tmp and x.prg.
    EXPECT_EQ(EntriesIn(Dir.Path()), 5u) << "no temporary file is left";
}

TEST_F(SaveTarget, TheTemporaryFileNeverWritesThroughALinkAtItsName) {
    TempDirectory::Write(Dir / "victim.txt", "precious");
    fs::create_symlink(Dir / "victim.txt", Dir / "taken");
    // The writer creates its file exclusively, so a name that already exists, even as a link,
    // fails with file_exists rather than being opened.
    EXPECT_EQ(Writer.WriteFile(Dir / "taken", "new", std::nullopt), std::errc::file_exists);
    EXPECT_EQ(TempDirectory::Read(Dir / "victim.txt"), "precious");
}

// Two calculators that share a state folder save over and over: every save succeeds, and
// the file read meanwhile is always the whole state of one of them.
TEST_F(SaveTarget, TwoProcessesSavingIntoOneFolderNeverFailEachOther) {
    constexpr int saves = 300;
    // Each process's state differs in memory 0 and 19, in the program's length (10 or 20 lines)
    // and in its name, so a mix of two saves cannot match either.
    const auto stateOf = [](int process) {
        MachineState state;
        state.Memory[0] = process;
        state.Memory[19] = -process;
        state.Program.assign(static_cast<std::size_t>(10 * process), std::to_string(process));
        state.ProgramName = "p" + std::to_string(process) + ".prg";
        return state;
    };
    pid_t children[2];
    for (int process = 1; process <= 2; ++process) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            testing::ApplicationRun run(Dir.String());
            const MachineState mine = stateOf(process);
            run.State().Memory = mine.Memory;
            run.State().Program = mine.Program;
            run.State().ProgramName = mine.ProgramName;
            int failures = 0;
            for (int i = 0; i < saves; ++i) failures += run.Calc.SaveOskel() ? 0 : 1;
            // _Exit ends the child without unwinding or exit handlers, so the fixture objects
            // copied by fork are not torn down in the child. The exit status reports whether every
            // save succeeded.
            std::_Exit(failures == 0 ? 0 : 1);
        }
        children[process - 1] = child;
    }

    int torn = 0;
    // The parent reads the target over and over until both children have exited. Each read must be
    // the complete state of one child.
    for (int exited = 0; exited < 2;) {
        const std::string text = TempDirectory::Read(Target);
        // The file may not exist yet before a child's first save, and those empty reads are
        // skipped.
        if (!text.empty()) {
            MachineState read;
            ReadState(IniFile(text), '.', read);
            bool whole = false;
            for (int process = 1; process <= 2; ++process) {
                const MachineState expected = stateOf(process);
                whole = whole || (read.Memory == expected.Memory && read.Program == expected.Program &&
                                  read.ProgramName == expected.ProgramName);
            }
            torn += whole ? 0 : 1;
        }
        for (pid_t& child : children) {
            int status = 0;
            // WNOHANG polls without blocking, so reading goes on while the children run. Setting
            // child to 0 stops it being waited for twice.
            if (child > 0 && ::waitpid(child, &status, WNOHANG) == child) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
                child = 0;
                ++exited;
            }
        }
    }
    EXPECT_EQ(torn, 0);
    // Only the state file remains, so no save left a temporary file behind.
    EXPECT_EQ(EntriesIn(Dir.Path()), 1u) << "no temporary file is left";
}

}  // namespace
}  // namespace oskel
