// Program files that are no program: refused with the reason, and program memory stays.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "persistence/file_refusal.h"
#include "program_fixture.h"
#include "support/temp_directory.h"

namespace oskel::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Starts each test with the two-line program "mine.prg", so ExpectRefused can show that a refused
// load changed neither the lines nor the name.
class ProgramFileLimits : public ProgramFixture {
protected:
    ProgramFileLimits() {
        SetProgram({"1", "2"});
        Mutable().ProgramName = "mine.prg";
    }
    // Writes the bytes exactly and returns the full path, which the refusal message quotes.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = (Folder / name).string();
        TempDirectory::Write(path, bytes);
        return path;
    }
    // The load fails with this reason and leaves program memory as it was.
    void ExpectRefused(const std::string& path, const std::string& reason) {
        EXPECT_FALSE(Calc.LoadProgram(path));
        EXPECT_EQ(Host.Messages.back(), "Cannot open file \"" + path + "\". " + reason);
        EXPECT_EQ(Program(), (Lines{"1", "2"}));
        EXPECT_EQ(State().ProgramName, "mine.prg");
    }

    TempDirectory Folder;
};

TEST_F(ProgramFileLimits, AFileWithANulIsRefusedNamingItsLine) {
    // Passing the length keeps the NUL and the bytes after it in the string. The NUL sits in the
    // third line, counting from 1.
    ExpectRefused(Write("nul.prg", std::string("42 21 11\r\n1\r\n4\0"
                                               "0\r\n43 32\r\n",
                                               24)),
                  "The file holds a NUL byte in line 3");
}

TEST_F(ProgramFileLimits, ALargerFileIsRefusedUnread) {
    const std::string path = Write("large.prg", "42 21 11\r\n");
    // One byte over MostFileBytes is enough for the size check to refuse the file before reading
    // it.
    fs::resize_file(path, MostFileBytes + 1);  // sparse: costs no disk
    ExpectRefused(path, "The file is larger than 64 MiB");
}

TEST_F(ProgramFileLimits, MoreLinesThanAProgramMayHaveAreRefused) {
    // Each '\n' ends an empty line, so this is MostProgramLines + 1 lines, one over the limit.
    ExpectRefused(Write("long.prg", std::string(MostProgramLines + 1, '\n')),
                  "The program has more than 2,000,000 lines");
}

TEST_F(ProgramFileLimits, APipeWithoutWriterIsRefusedWithoutWaiting) {
    const std::string path = (Folder / "pipe.prg").string();
    // A FIFO with no writer would block a plain read open. The refusal by file type is what lets
    // LoadProgram return without waiting.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    ExpectRefused(path, "Not a regular file");
}

TEST_F(ProgramFileLimits, AByteOrderMarkIsNoPartOfTheFirstStep) {
    ASSERT_TRUE(Calc.LoadProgram(Write("marked.prg",
                                       "\xEF\xBB\xBF"
                                       "42 21 11\r\n43 32\r\n")));
    // The mark is dropped, so the first step compares equal to "42 21 11".
    EXPECT_EQ(Program(), (Lines{"42 21 11", "43 32"}));
}

}  // namespace
}  // namespace oskel::testing
