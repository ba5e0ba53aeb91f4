/*
 * Tests the program file text format and the calculator's load and save. SplitProgramText breaks
 * file text into lines, and ProgramText joins lines with CR LF. The round-trip tests show that
 * each undoes the other even when a first line begins with a byte-order mark. ProgramFileTest
 * gives each test its own temporary folder and then drives Calc.LoadProgram and Calc.SaveProgram
 * against real files, links, folders and permission settings, checking memory, the program name,
 * the message text and the file bytes.
 */
#include "programming/program_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "program_fixture.h"

namespace oskel::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Name becomes the test's name suffix, Text is the file contents and Expected the lines it must
// split into.
struct SplitCase {
    const char* Name;
    std::string Text;
    Lines Expected;
};

class SplitProgramTextTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitProgramTextTest, SplitsAtEveryLineEnd) {
    EXPECT_EQ(SplitProgramText(GetParam().Text), GetParam().Expected);
}

// Traced cases: CR LF, LF and CR each end one line, while LF then CR is two ends ("1\n\r2" gives
// "1", "", "2"). A last line without an end still counts. "\r\n" gives one empty line but "" gives
// none. Everything from a NUL onward is dropped, and spaces and tabs are kept.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, SplitProgramTextTest,
    ::testing::Values(SplitCase{"Windows", "42 21 11\r\n1\r\n43 32\r\n", {"42 21 11", "1", "43 32"}},
                      SplitCase{"Unix", "42 21 11\n1\n43 32\n", {"42 21 11", "1", "43 32"}},
                      SplitCase{"OldMacintosh", "42 21 11\r1\r43 32\r", {"42 21 11", "1", "43 32"}},
                      SplitCase{"Mixed", "1\r\n2\n3\r4", {"1", "2", "3", "4"}},
                      SplitCase{"LastLineWithoutEnd", "42 21 11\r\n43 32", {"42 21 11", "43 32"}},
                      SplitCase{"EmptyLinesInside", "1\r\n\r\n\n2", {"1", "", "", "2"}},
                      SplitCase{"LineFeedThenReturnIsTwoEnds", "1\n\r2", {"1", "", "2"}},
                      SplitCase{"OnlyALineEnd", "\r\n", {""}}, SplitCase{"Empty", "", {}},
                      SplitCase{"NulEndsTheText", std::string("1\r\n2\0\r\n3\r\n", 11), {"1", "2"}},
                      SplitCase{"ByteOrderMarkIsSkipped",
                                "\xEF\xBB\xBF"
                                "42 21 11\r\n1\r\n",
                                {"42 21 11", "1"}},
                      SplitCase{"KeptVerbatim", "  42 21 11 \r\nx y\t\r\n", {"  42 21 11 ", "x y\t"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ProgramTextTest, EndsEveryLineWithReturnAndLineFeed) {
    // Every line, including the last, gets CR LF, an empty first line becomes a bare CR LF, and no
    // lines give no bytes.
    EXPECT_EQ(ProgramText({"42 21 11", "1", "43 32"}), "42 21 11\r\n1\r\n43 32\r\n");
    EXPECT_EQ(ProgramText({"", "1"}), "\r\n1\r\n");
    EXPECT_EQ(ProgramText({}), "");
}

// Reading skips one leading byte-order mark, so a first line that begins with one (a file
// with two marks read in) must come back whole.
TEST(ProgramTextTest, AFirstLineStartingWithAByteOrderMarkComesBack) {
    const std::vector<std::string> lines{"\xEF\xBB\xBF", "12",
                                         "\xEF\xBB\xBF"
                                         "42 21 11"};
    EXPECT_EQ(SplitProgramText(ProgramText(lines)), lines);
    // Reading drops the first of the two marks, so read's first line still begins with the second
    // mark. Writing and reading it again must give the same lines.
    const std::vector<std::string> read = SplitProgramText("\xEF\xBB\xBF\xEF\xBB\xBF\r2\n12\n");
    EXPECT_EQ(SplitProgramText(ProgramText(read)), read);
}

// A fresh folder for each test, removed afterwards.
class ProgramFileTest : public ProgramFixture {
protected:
    ProgramFileTest() {
        // The process id and test name keep parallel processes and different tests out of each
        // other's folder. remove_all first clears anything left by an earlier run with the same
        // name.
        Folder =
            fs::temp_directory_path() / ("oskel-program-files-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    ~ProgramFileTest() override {
        std::error_code ignored;
        // Owner rights come back first because ReadOnlyFolderKeepsTheOldFile leaves the folder
        // unwritable, and remove_all could not delete its entries otherwise. The error_code
        // overloads report failure instead of throwing from the destructor.
        fs::permissions(Folder, fs::perms::owner_all, ignored);
        fs::remove_all(Folder, ignored);
    }

    std::string PathOf(const std::string& name) const { return (Folder / name).string(); }

    static std::string Bytes(const std::string& path) {
        // Binary mode returns the bytes unchanged, so CR LF can be compared exactly.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Counts the folder's entries, so a test can show that no temporary file is left beside the
    // target.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(Folder), fs::directory_iterator()));
    }

    fs::path Folder;
};

TEST_F(ProgramFileTest, SavesTheThreeStepExampleByteForByte) {
    SetProgram({"42 21 11", "1", "43 32"});
    ASSERT_TRUE(Calc.SaveProgram(PathOf("add.prg")));
    const std::string bytes = Bytes(PathOf("add.prg"));
    EXPECT_EQ(bytes, "42 21 11\r\n1\r\n43 32\r\n");
    // "42 21 11", "1" and "43 32" are 8 + 1 + 5 = 14 bytes, plus 2 for each of the three line
    // ends, giving 20.
    EXPECT_EQ(bytes.size(), 20u);
    // The program name is the file name alone, without the folder.
    EXPECT_EQ(State().ProgramName, "add.prg");
    EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left behind";
}

TEST_F(ProgramFileTest, SavesAnEmptyProgramAsAnEmptyFile) {
    WriteBytes(PathOf("old.prg"), "1\r\n2\r\n");
    ASSERT_TRUE(Calc.SaveProgram(PathOf("old.prg")));
    EXPECT_TRUE(fs::exists(PathOf("old.prg")));
    // An empty program still replaces the old file, leaving zero bytes rather than the old
    // contents.
    EXPECT_EQ(fs::file_size(PathOf("old.prg")), 0u);
}

TEST_F(ProgramFileTest, LoadReplacesProgramMemoryAndNamesTheProgram) {
    SetProgram({"1", "2", "3", "4"});
    Mutable().ProgramPointer = 3;
    Mutable().ReturnStack = {7};
    // LF endings and no final line end still load as four lines.
    WriteBytes(PathOf("unix.prg"), "42 21 12\n2\n20\n43 32");
    ASSERT_TRUE(Calc.LoadProgram(PathOf("unix.prg")));
    EXPECT_EQ(Program(), (Lines{"42 21 12", "2", "20", "43 32"}));
    // A load puts the pointer at step 001 and leaves the return stack {7} and run mode as they
    // were.
    EXPECT_EQ(Pointer(), 1);
    EXPECT_EQ(State().ProgramName, "unix.prg");
    EXPECT_EQ(State().ReturnStack, std::deque<int>{7});
    EXPECT_EQ(State().OperatingMode, RunMode);
}

TEST_F(ProgramFileTest, LoadingAnEmptyFileEmptiesProgramMemory) {
    SetProgram({"1"});
    WriteBytes(PathOf("empty.prg"), "");
    // Loading an empty file succeeds and leaves an empty memory at pointer 0.
    ASSERT_TRUE(Calc.LoadProgram(PathOf("empty.prg")));
    EXPECT_TRUE(Program().empty());
    EXPECT_EQ(Pointer(), 0);
}

TEST_F(ProgramFileTest, RoundTripKeepsEveryLine) {
    // The empty line and the non-instruction "junk" are kept verbatim through save and load.
    const Lines lines{"42 21 0", "", "44 48 3", "22 0", "junk"};
    SetProgram(lines);
    ASSERT_TRUE(Calc.SaveProgram(PathOf("round.prg")));
    SetProgram({});
    ASSERT_TRUE(Calc.LoadProgram(PathOf("round.prg")));
    EXPECT_EQ(Program(), lines);
}

TEST_F(ProgramFileTest, AnEndlessDeviceIsRefusedUnread) {
    if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
    SetProgram({"1"});
    // /dev/zero never ends, so it must be refused by type before any read. Memory keeps its "1".
    EXPECT_FALSE(Calc.LoadProgram("/dev/zero"));
    EXPECT_EQ(Host.Messages.back(), "Cannot open file \"/dev/zero\". Not a regular file");
    EXPECT_EQ(Program(), Lines{"1"});
}

TEST_F(ProgramFileTest, ReplacedFileKeepsItsAccessRights) {
    WriteBytes(PathOf("private.prg"), "1\r\n");
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(PathOf("private.prg"), ownerOnly);
    SetProgram({"2"});
    ASSERT_TRUE(Calc.SaveProgram(PathOf("private.prg")));
    EXPECT_EQ(Bytes(PathOf("private.prg")), "2\r\n");
    // After the replace, the owner-only bits set beforehand are exactly the file's bits.
    EXPECT_EQ(fs::status(PathOf("private.prg")).permissions(), ownerOnly);
}

TEST_F(ProgramFileTest, SavingThroughALinkReplacesTheLinkedFile) {
    fs::create_directory(PathOf("store"));
    WriteBytes(PathOf("store/real.prg"), "1\r\n");
    fs::create_symlink("store/real.prg", PathOf("link.prg"));
    SetProgram({"2"});
    ASSERT_TRUE(Calc.SaveProgram(PathOf("link.prg")));
    // The link stays a link and its target in store gets the new bytes, while the name taken is
    // the link's own.
    EXPECT_TRUE(fs::is_symlink(PathOf("link.prg")));
    EXPECT_EQ(Bytes(PathOf("store/real.prg")), "2\r\n");
    EXPECT_EQ(State().ProgramName, "link.prg");
}

TEST_F(ProgramFileTest, MissingFileIsReportedAndChangesNothing) {
    SetProgram({"1", "2"});
    Mutable().ProgramPointer = 2;
    Mutable().ProgramName = "mine.prg";
    const std::string path = PathOf("absent.prg");
    EXPECT_FALSE(Calc.LoadProgram(path));
    // The message appends the system's reason. Memory, pointer and name stay as they were.
    EXPECT_EQ(Host.Messages.back(), "Cannot open file \"" + path + "\". No such file or directory");
    EXPECT_EQ(Program(), (Lines{"1", "2"}));
    EXPECT_EQ(Pointer(), 2);
    EXPECT_EQ(State().ProgramName, "mine.prg");
}

TEST_F(ProgramFileTest, FolderGivenAsProgramFileCannotBeOpened) {
    fs::create_directory(PathOf("folder.prg"));
    EXPECT_FALSE(Calc.LoadProgram(PathOf("folder.prg")));
    EXPECT_EQ(Host.Messages.back(), "Cannot open file \"" + PathOf("folder.prg") + "\". Is a directory");
}

TEST_F(ProgramFileTest, TargetThatCannotBeReplacedKeepsItsContents) {
    // A folder stands where the file should go: it is neither written nor replaced.
    fs::create_directory(PathOf("busy.prg"));
    WriteBytes(PathOf("busy.prg/inside.txt"), "keep");
    SetProgram({"1"});
    Mutable().ProgramName = "before.prg";
    EXPECT_FALSE(Calc.SaveProgram(PathOf("busy.prg")));
    // rfind with position 0 checks only that the message starts with this prefix, leaving the
    // system's reason open.
    EXPECT_EQ(Host.Messages.back().rfind("Cannot create file \"" + PathOf("busy.prg") + "\". ", 0), 0u);
    EXPECT_EQ(Bytes(PathOf("busy.prg/inside.txt")), "keep");
    // The one remaining entry is busy.prg itself, so the temporary written for the save has been
    // removed.
    EXPECT_EQ(FilesInFolder(), 1u) << "the temporary file is removed";
    EXPECT_EQ(State().ProgramName, "before.prg");
}

TEST_F(ProgramFileTest, FolderThatDoesNotExistIsReported) {
    const std::string path = PathOf("nowhere/new.prg");
    EXPECT_FALSE(Calc.SaveProgram(path));
    // A save into a missing folder is refused with the system's reason.
    EXPECT_EQ(Host.Messages.back(), "Cannot create file \"" + path + "\". No such file or directory");
}

TEST_F(ProgramFileTest, ReadOnlyFileIsNotReplaced) {
    WriteBytes(PathOf("locked.prg"), "1\r\n");
    fs::permissions(PathOf("locked.prg"), fs::perms::owner_read | fs::perms::group_read);
    SetProgram({"2"});
    EXPECT_FALSE(Calc.SaveProgram(PathOf("locked.prg")));
    // With only read bits the save is refused, the old bytes stay, and no temporary is left in the
    // folder.
    EXPECT_EQ(Host.Messages.back(), "Cannot create file \"" + PathOf("locked.prg") + "\". Permission denied");
    EXPECT_EQ(Bytes(PathOf("locked.prg")), "1\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ProgramFileTest, ReadOnlyFolderKeepsTheOldFile) {
    // A superuser could write despite the bits, so the test would not show the refusal.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    WriteBytes(PathOf("old.prg"), "1\r\n");
    // Without write permission on the folder, no new entry can be created there, so the old file
    // must stay as it was.
    fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec);
    SetProgram({"2", "3"});
    EXPECT_FALSE(Calc.SaveProgram(PathOf("old.prg")));
    EXPECT_EQ(Host.Messages.back(), "Cannot create file \"" + PathOf("old.prg") + "\". Permission denied");
    EXPECT_EQ(Bytes(PathOf("old.prg")), "1\r\n");
}

}  // namespace
}  // namespace oskel::testing
