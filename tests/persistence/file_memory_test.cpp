// Reading a file takes memory in proportion to its size, whatever its lines are like.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allocation_meter.h"
#include "display/tape_line_reader.h"
#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "persistence/ini_file.h"
#include "programming/program_file.h"
#include "support/temp_directory.h"

namespace oskel {
namespace {

using testing::AllocationMeter;
using testing::TempDirectory;

constexpr std::size_t FileBytes = 10 << 20;

std::string Repeated(std::string_view line, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes) text += line;
    return text;
}

struct Case {
    const char* Name;
    std::string Line;  // repeated to fill the file
    double MostTimesFileSize;
};

std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
    return info.param.Name;
}

class StateFileMemory : public ::testing::TestWithParam<Case> {
protected:
    TempDirectory Dir;
};

TEST_P(StateFileMemory, StaysWithinAFewTimesTheFileSize) {
    const std::string text = "[Program]\n" + Repeated(GetParam().Line, FileBytes);
    TempDirectory::Write(Dir / "Oskel0.ini", text);
    const AllocationMeter meter;
    IniFile::ReadResult read = IniFile::Read(Dir / "Oskel0.ini");
    ASSERT_FALSE(read.Failure);
    read.File.WriteString("Program", "Step", "1");
    EXPECT_LT(meter.PeakBytes(), GetParam().MostTimesFileSize * static_cast<double>(text.size()));
}

// Runs of blank lines and comments are kept as one; a key line costs 12 bytes besides its text.
INSTANTIATE_TEST_SUITE_P(Lines, StateFileMemory,
                         ::testing::Values(Case{"BlankLines", "\n", 2.5}, Case{"Comments", "; note\r\n", 2.5},
                                           Case{"ProgramSteps", "Step=42 21 11\r\n", 3},
                                           Case{"ShortKeys", "S=40\n", 4}),
                         NameOf);

class ProgramFileMemory : public StateFileMemory {};

TEST_P(ProgramFileMemory, StaysWithinAFewTimesTheFileSize) {
    const std::string text = Repeated(GetParam().Line, FileBytes);
    TempDirectory::Write(Dir / "p.prg", text);
    const AllocationMeter meter;
    const ProgramFileContents contents = ReadProgramFile((Dir / "p.prg").string());
    ASSERT_FALSE(contents.Failure) << contents.Failure.message();
    EXPECT_LT(meter.PeakBytes(), GetParam().MostTimesFileSize * static_cast<double>(text.size()));
}

// Each program line is a string of its own (32 bytes, and a block of its own where longer
// than 15): the shortest lines cost the most for their size.
INSTANTIATE_TEST_SUITE_P(Lines, ProgramFileMemory,
                         ::testing::Values(Case{"Steps", "42 21 11\r\n", 5},
                                           Case{"LongLines", "42 21 11 and a note on this step\r\n", 4}),
                         NameOf);

// More lines than a program may have: refused before a string is made for any of them.
TEST(ProgramFileMemoryLimit, TooManyLinesAreRefusedWithinTheFileSize) {
    TempDirectory dir;
    const std::string text(FileBytes, '\n');
    TempDirectory::Write(dir / "blank.prg", text);
    const AllocationMeter meter;
    const ProgramFileContents contents = ReadProgramFile((dir / "blank.prg").string());
    EXPECT_EQ(contents.Failure.message(), "The program has more than 2,000,000 lines");
    EXPECT_LT(meter.PeakBytes(), 1.5 * static_cast<double>(text.size()));
}

// The tape keeps lines of a bounded width: a huge line in its file is read a block at a time,
// cut and marked, and costs no more than the tape's own lines.
TEST(TapeFileMemory, AHugeLineCostsOnlyItsHead) {
    TempDirectory dir;
    const std::string huge(30 << 20, 'x');
    TempDirectory::Write(dir / "Oskel-tape.txt", " 2.0000 ***\n" + huge + "\r 3.0000 ***\r\n");
    const AllocationMeter meter;
    HeadlessHost host;
    Calculator calc(host);
    calc.SetStateDirectory(dir.Path().string());
    calc.FormShow();
    EXPECT_TRUE(host.Messages.empty());
    const std::vector<std::string> lines(calc.Tape().Lines().begin(), calc.Tape().Lines().end());
    const std::string cut = huge.substr(0, TapeLineReader::MostLineBytes) + "\xE2\x80\xA6";
    EXPECT_EQ(lines, (std::vector<std::string>{" 2.0000 ***", cut, " 3.0000 ***"}));
    EXPECT_LT(meter.PeakBytes(), std::size_t{2} << 20);
}

}  // namespace
}  // namespace oskel
