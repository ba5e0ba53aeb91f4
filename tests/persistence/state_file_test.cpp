/*
 * Tests how a calculator run reads and writes its state file Oskel0.ini through StateFileFixture.
 * The fixture holds a first run over an empty directory, and Restart or StartWith start later runs
 * over the same directory or over a hand-written file. SaveOskel writes the file, leaving program
 * mode also writes it, and start-up reads it. Numbers pass through 15-digit text with either
 * decimal separator. Missing, unreadable or out-of-range values fall back to start values or are
 * limited, and failed writes are reported through the host's messages.
 */
#include "persistence/state_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "engine/state_access.h"
#include "state_test_support.h"

namespace oskel {
namespace {

using testing::ApplicationRun;
using testing::StateFileFixture;
using testing::TempDirectory;
namespace fs = std::filesystem;

// Four program lines, shared by the round trip, whose pointer of 3 is kept within the program.
const std::vector<std::string> Program = {"42 21 11", "1", "40", "43 32"};

// The values a run holds after reading nothing usable. GroupMark is the comma that goes with the
// '.' radix mark, and the name of the loaded program reads "(none)".
void ExpectStartValues(const MachineState& state) {
    EXPECT_FALSE(state.UserMode);
    EXPECT_TRUE(state.Degs);
    EXPECT_FALSE(state.Rads);
    EXPECT_FALSE(state.Grads);
    EXPECT_EQ(state.DisplayMode, "FIX");
    EXPECT_EQ(state.DisplayDigits, 4);
    EXPECT_EQ(state.RadixMark, '.');
    EXPECT_EQ(state.GroupMark, ',');
    EXPECT_EQ(state.Flags, decltype(state.Flags){});
    EXPECT_EQ(state.Memory, decltype(state.Memory){});
    EXPECT_EQ(state.Registers, decltype(state.Registers){});
    EXPECT_EQ(state.LastX, 0);
    EXPECT_TRUE(state.Program.empty());
    EXPECT_EQ(state.ProgramPointer, 0);
    EXPECT_EQ(state.ProgramName, "(none)");
    EXPECT_EQ(state.OperatingMode, RunMode);
}

using StateFile = StateFileFixture;

TEST_F(StateFile, FirstStartWithoutAFileTakesTheStartValues) {
    ExpectStartValues(State());
    EXPECT_EQ(State().EntryText, "0");
    // Start-up tells the host the radix mark once, even with no file to read.
    EXPECT_EQ(First.Host.RadixMarkChecks, std::vector<char>{'.'});
    EXPECT_FALSE(fs::exists(File()));
}

// The first gPR enters program mode and writes nothing. The second leaves it and saves, which is
// why the restarted run finds Memory[2] at 5.
TEST_F(StateFile, WrittenWhenProgramModeIsLeftAndNotBefore) {
    State().Memory[2] = 5;
    First.Calc.gPR();
    EXPECT_FALSE(fs::exists(File()));
    First.Calc.gPR();
    EXPECT_EQ(State().OperatingMode, RunMode);
    EXPECT_EQ(Restart().State().Memory[2], 5);
}

// The exact layout: a fixed order of sections, Radix holding the digit count, MemI after Mem19,
// and no [Program] section for an empty program. GroupMark is not written, because it is derived
// from RadixMark when the file is read.
TEST_F(StateFile, FileForTheStartValues) {
    ASSERT_TRUE(First.Calc.SaveOskel());
    EXPECT_EQ(TempDirectory::Read(File()),
              "[States]\nUser=0\nDegs=1\nRads=0\nGrads=0\n"
              "[Display]\nMode=FIX\nRadix=4\nRadixMark=.\n"
              "[Flags]\nFlag0=0\nFlag1=0\nFlag2=0\nFlag3=0\nFlag4=0\n"
              "Flag5=0\nFlag6=0\nFlag7=0\nFlag8=0\nFlag9=0\n"
              "[Memory]\nMem0=0\nMem1=0\nMem2=0\nMem3=0\nMem4=0\nMem5=0\nMem6=0\nMem7=0\nMem8=0\nMem9=0\n"
              "Mem10=0\nMem11=0\nMem12=0\nMem13=0\nMem14=0\nMem15=0\nMem16=0\nMem17=0\nMem18=0\nMem19=0\n"
              "MemI=0\n"
              "[Registers]\nReg0=0\nReg1=0\nReg2=0\nReg3=0\n"
              "[LastX]\nLastX=0\n"
              "[Pointer]\nStep=0\n"
              "[Loaded]\nName=(none)\n");
}

// The [Program] section goes between [LastX] and [Pointer], and a pointer of -1 is written as it
// stands.
TEST_F(StateFile, ProgramStandsBeforePointerAndName) {
    State().Program = {"1", "2"};
    State().ProgramPointer = -1;
    State().Registers[0] = -1234.5;
    ASSERT_TRUE(First.Calc.SaveOskel());
    const std::string text = TempDirectory::Read(File());
    EXPECT_NE(text.find("[Registers]\nReg0=-1234.5\n"), std::string::npos);
    EXPECT_NE(text.find("[LastX]\nLastX=0\n[Program]\nStep0=1\nStep1=2\n[Pointer]\nStep=-1\n[Loaded]\n"),
              std::string::npos);
}

struct Separators {
    char Writer;
    char Reader;
};

// Each case names the separator used by the writing run and the one used by the reading run.
class StateRoundTrip : public StateFileFixture, public ::testing::WithParamInterface<Separators> {};

// Numbers come back as the 15-digit text gave them, whichever separator either run used.
TEST_P(StateRoundTrip, EveryItemComesBack) {
    // The writer is a second run over the fixture's directory, so its save is what Restart reads
    // back.
    ApplicationRun writer(Dir.String(), GetParam().Writer);
    MachineState& s = writer.State();
    s.UserMode = true;
    s.Degs = false;
    s.Grads = true;
    s.DisplayMode = "ENG";
    s.DisplayDigits = 6;
    s.RadixMark = ',';
    s.GroupMark = '.';
    s.Flags[0] = s.Flags[3] = s.Flags[9] = true;
    for (int i = 0; i < 20; ++i) s.Memory[i] = i + 0.25;
    s.Memory[7] = 1.0 / 3;
    s.Memory[MemI] = -42.5;
    // Only 15 significant digits are stored. 1/3 comes back as 0.333333333333333, and
    // 123456789012345678 rounds to 1.23456789012346E17, that is 123456789012346000.
    s.Registers = {1.0 / 3, -2.5e-7, 123456789012345678.0, 1e300};
    s.LastX = 3.141592653589793;
    s.Program = Program;
    s.ProgramPointer = 3;
    s.ProgramName = "demo.prg";
    s.ReturnStack = {2, 1};
    s.ShowRunningMessage = true;
    s.RunAtFullSpeed = true;  // kept by the window in "Oskel.ini", not in the state file
    ASSERT_TRUE(writer.Calc.SaveOskel());

    ApplicationRun& reader = Restart(GetParam().Reader);
    const MachineState& r = reader.State();
    EXPECT_TRUE(r.UserMode);
    EXPECT_FALSE(r.Degs);
    EXPECT_FALSE(r.Rads);
    EXPECT_TRUE(r.Grads);
    EXPECT_EQ(r.DisplayMode, "ENG");
    EXPECT_EQ(r.DisplayDigits, 6);
    EXPECT_EQ(r.RadixMark, ',');
    EXPECT_EQ(r.GroupMark, '.');
    EXPECT_EQ(r.Flags,
              (std::array<bool, 10>{true, false, false, true, false, false, false, false, false, true}));
    for (int i = 0; i < 20; ++i) {
        if (i != 7) {
            EXPECT_EQ(r.Memory[i], i + 0.25) << "R" << i;
        }
    }
    EXPECT_EQ(r.Memory[7], 0.333333333333333);
    EXPECT_EQ(r.Memory[MemI], -42.5);
    EXPECT_EQ(r.Registers, (std::array<double, 4>{0.333333333333333, -2.5e-7, 123456789012346000.0, 1e300}));
    EXPECT_EQ(r.LastX, 3.14159265358979);
    EXPECT_EQ(r.Program, Program);
    EXPECT_EQ(r.ProgramPointer, 3);
    EXPECT_EQ(r.ProgramName, "demo.prg");
    // The return stack, the running message and the speed are not in the file, so the reader has
    // their start values.
    EXPECT_TRUE(r.ReturnStack.empty());
    EXPECT_FALSE(r.ShowRunningMessage);
    EXPECT_FALSE(r.RunAtFullSpeed);
    EXPECT_EQ(r.OperatingMode, RunMode);
    // The reader shows the restored X register, 1/3, as entry text written with the reader's own
    // separator.
    EXPECT_EQ(r.EntryText, std::string("0") + GetParam().Reader + "3333333333");
    EXPECT_EQ(reader.Host.RadixMarkChecks.back(), ',');
    EXPECT_EQ(reader.Host.ProgramRefreshes.back(), true);
}

INSTANTIATE_TEST_SUITE_P(Separators, StateRoundTrip,
                         ::testing::Values(Separators{'.', '.'}, Separators{',', ','}, Separators{',', '.'},
                                           Separators{'.', ','}));

// A writer whose system separator is ',' writes ',' in the number text and an upper-case E before
// the exponent.
TEST_F(StateFile, NumbersWrittenWithTheSystemSeparator) {
    ApplicationRun writer(Dir.String(), ',');
    writer.State().Memory[0] = 1.5;
    writer.State().Memory[1] = -2.5e-20;
    ASSERT_TRUE(writer.Calc.SaveOskel());
    const std::string text = TempDirectory::Read(File());
    EXPECT_NE(text.find("Mem0=1,5\nMem1=-2,5E-20\n"), std::string::npos);
}

// The 15-digit text of the largest doubles lies just beyond the largest double.
TEST_F(StateFile, TheLargestAndSmallestNumbersComeBack) {
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double smallest = std::numeric_limits<double>::denorm_min();
    for (char separator : {'.', ','}) {
        ApplicationRun writer(Dir.String(), separator);
        writer.State().Memory[0] = largest;
        // This one below the largest double also rounds to the same 15-digit text, so it comes
        // back as the largest.
        writer.State().Memory[1] = -std::nextafter(largest, 0.0);
        writer.State().Memory[2] = smallest;
        writer.State().Registers[0] = -largest;
        ASSERT_TRUE(writer.Calc.SaveOskel());
        const MachineState& s = Restart(separator).State();
        EXPECT_EQ(s.Memory[0], largest);
        EXPECT_EQ(s.Memory[1], -largest);
        // The smallest subnormal survives as the double nearest to its 15-digit text.
        EXPECT_EQ(s.Memory[2], 4.94065645841247E-324);
        EXPECT_EQ(s.Registers[0], -largest);
    }
    // Here "1.79769313486233E308" lies beyond the largest double, unlike the "…232E308" that
    // rounding gives, and so does "1E309". Both are unreadable and leave every memory at zero.
    EXPECT_EQ(StartWith("[Memory]\nMem0=1.79769313486233E308\nMem1=1E309\n").State().Memory,
              decltype(State().Memory){});  // truly beyond: unreadable
}

TEST_F(StateFile, EmptyFileAndMissingKeysTakeTheirStartValues) {
    ExpectStartValues(StartWith("").State());
    // A file naming only some keys sets those. Every other item keeps its start value, for example
    // Degs, 4 digits and "(none)".
    const MachineState& s = StartWith("[Memory]\nMem3=7\n[Flags]\nFlag2=1\n").State();
    EXPECT_EQ(s.Memory[3], 7);
    EXPECT_TRUE(s.Flags[2]);
    EXPECT_TRUE(s.Degs);
    EXPECT_EQ(s.DisplayDigits, 4);
    EXPECT_EQ(s.ProgramName, "(none)");
}

// Each item whose text cannot be taken keeps its own start value: words for booleans, empty text,
// "1E400", "1.2.3", INF, NAN and a lone minus sign.
TEST_F(StateFile, UnreadableValuesTakeTheirStartValues) {
    ExpectStartValues(StartWith("[States]\nDegs=yes\nUser=maybe\n"
                                "[Display]\nMode=\nRadix=four\nRadixMark=\n"
                                "[Flags]\nFlag1=on\n"
                                "[Memory]\nMem0=abc\nMem1=1E400\nMem2=1.2.3\nMemI=INF\n"
                                "[Registers]\nReg0=NAN\nReg1=-\n[LastX]\nLastX=\n"
                                "[Pointer]\nStep=x\n")
                          .State());
}

// Section and key names match in any case, integers accept a 0x prefix, and the mode text is
// stored upper case. A ',' radix mark brings a '.' group mark and is passed to the host.
TEST_F(StateFile, HexadecimalIntegersAndNamesInAnyCase) {
    ApplicationRun& run = StartWith(
        "[sTaTeS]\nuSeR=0x1\nDEGS=0\nrads=0X1\n"
        "[DISPLAY]\nmode=sci\nRADIX=0x6\nradixmark=,\n"
        "[program]\nSTEP0=1\nstep1=2\n[POINTER]\nstep=0x2\n[loaded]\nNAME=Mixed.prg\n");
    const MachineState& s = run.State();
    EXPECT_TRUE(s.UserMode);
    EXPECT_FALSE(s.Degs);
    EXPECT_TRUE(s.Rads);
    EXPECT_EQ(s.DisplayMode, "SCI");
    EXPECT_EQ(s.DisplayDigits, 6);
    EXPECT_EQ(s.RadixMark, ',');
    EXPECT_EQ(s.GroupMark, '.');
    EXPECT_EQ(s.Program, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(s.ProgramPointer, 2);
    EXPECT_EQ(s.ProgramName, "Mixed.prg");
    EXPECT_EQ(run.Host.RadixMarkChecks, std::vector<char>{','});
}

// Steps are taken in the order the lines stand in the file; the numbers in their keys are ignored.
// The host is asked once to refresh the program.
TEST_F(StateFile, ProgramLinesLoadInFileOrder) {
    ApplicationRun& run = StartWith("[Program]\nStep2=43 32\nStep0=42 21 11\nStep1=1\n");
    EXPECT_EQ(run.State().Program, (std::vector<std::string>{"43 32", "42 21 11", "1"}));
    EXPECT_EQ(run.Host.ProgramRefreshes, std::vector<bool>{true});
}

// The NULs and tab at the edges of Step1 vanish, giving "(12", and the NUL inside Step2 becomes a
// space, giving "4 5". The result must survive a program file and the state file alike.
TEST_F(StateFile, ANulByteInAStepBecomesABlankSoThatTheProgramSavesAndLoadsBack) {
    using namespace std::string_literals;
    // NUL bytes where a step starts, inside it and at its end.
    ApplicationRun& run = StartWith("[Program]\nStep0=1\nStep1=\0\0\t(12\0\nStep2=4\0005\n"s);
    const std::vector<std::string> program{"1", "(12", "4 5"};
    EXPECT_EQ(run.State().Program, program);
    const std::string programFile = (Dir / "saved.prg").string();
    ASSERT_TRUE(run.Calc.SaveProgram(programFile));
    ApplicationRun second(Dir.String());
    ASSERT_TRUE(second.Calc.LoadProgram(programFile));
    EXPECT_EQ(second.State().Program, program);
    ASSERT_TRUE(run.Calc.SaveOskel());
    EXPECT_EQ(Restart().State().Program, program);
}

// Saving two steps over five must remove the old Step2 to Step4 lines, or the reader would load
// stale steps.
TEST_F(StateFile, AShorterProgramLeavesNoStaleSteps) {
    State().Program = {"1", "2", "3", "4", "5"};
    ASSERT_TRUE(First.Calc.SaveOskel());
    State().Program = {"7", "8"};
    State().ProgramPointer = 2;
    ASSERT_TRUE(First.Calc.SaveOskel());
    EXPECT_EQ(TempDirectory::Read(File()).find("Step2="), std::string::npos);
    EXPECT_EQ(Restart().State().Program, (std::vector<std::string>{"7", "8"}));
}

// With three steps the pointer can be at most 3 and at least -1. 99 and 0x7FFFFFFF become 3, and
// -5 becomes -1. With no program, 4 becomes 0.
TEST_F(StateFile, PointerIsLimitedToTheProgram) {
    const struct {
        const char* stored;
        int read;
    } cases[] = {{"99", 3}, {"3", 3}, {"-1", -1}, {"-5", -1}, {"0x7FFFFFFF", 3}};
    for (const auto& c : cases) {
        const std::string text =
            std::string("[Program]\nStep0=1\nStep1=2\nStep2=3\n[Pointer]\nStep=") + c.stored;
        EXPECT_EQ(StartWith(text).State().ProgramPointer, c.read) << c.stored;
    }
    EXPECT_EQ(StartWith("[Pointer]\nStep=4\n").State().ProgramPointer, 0);
}

// An unknown mode reads as FIX, except that "engineering" is taken as ENG. Digits are limited to 0
// to 9 for FIX and to at most 6 for SCI and ENG, so "42" with ENG gives 6 and "-3" gives 0.
TEST_F(StateFile, DisplaySettingsOutsideTheirRangeAreLimited) {
    const struct {
        const char* mode;
        const char* radix;
        const char* modeRead;
        int digitsRead;
    } cases[] = {{"engineering", "42", "ENG", 6},
                 {"xyz", "-3", "FIX", 0},
                 {"SC", "9", "FIX", 9},
                 {"SCI", "9", "SCI", 6},
                 {"FIX", "12", "FIX", 9}};
    for (const auto& c : cases) {
        const MachineState& s =
            StartWith(std::string("[Display]\nMode=") + c.mode + "\nRadix=" + c.radix + "\n").State();
        EXPECT_EQ(s.DisplayMode, c.modeRead) << c.mode;
        EXPECT_EQ(s.DisplayDigits, c.digitsRead) << c.radix;
    }
}

// A hand-edited file with several angle modes set, or none, starts in exactly one.
TEST_F(StateFile, ExactlyOneAngleModeIsRead) {
    const struct {
        const char* states;
        AngleMode angle;
    } cases[] = {{"Degs=1\nRads=0\nGrads=2\n", AngleMode::Grads},
                 {"Degs=1\nRads=1\nGrads=0\n", AngleMode::Radians},
                 {"Degs=1\nRads=1\nGrads=1\n", AngleMode::Grads},
                 {"Degs=0\nRads=0\nGrads=0\n", AngleMode::Degrees}};
    for (const auto& c : cases) {
        const MachineState& s = StartWith(std::string("[States]\n") + c.states).State();
        EXPECT_EQ(s.Degs + s.Rads + s.Grads, 1) << c.states;
        EXPECT_EQ(s.Angle(), c.angle) << c.states;
    }
}

// Either separator is read whatever the system uses, but the entry text from Reg0 is shown with
// the system separator.
TEST_F(StateFile, NumbersReadWithEitherSeparator) {
    const std::string text = "[Memory]\nMem0=1,5\nMem1=2.25\nMem2=-1,5E-7\n[Registers]\nReg0=1234,5\n";
    for (char separator : {'.', ','}) {
        const MachineState& s = StartWith(text, separator).State();
        EXPECT_EQ(s.Memory[0], 1.5);
        EXPECT_EQ(s.Memory[1], 2.25);
        EXPECT_EQ(s.Memory[2], -1.5e-7);
        EXPECT_EQ(s.EntryText, std::string("1234") + separator + "5");
    }
}

// A value may hold '=' and may be 100000 characters long, and it still comes back whole.
TEST_F(StateFile, ValuesWithEqualsSignsAndVeryLongValues) {
    const std::string longLine(100000, '1');
    State().ProgramName = "a=b.prg";
    State().Program = {longLine, "42 = 1"};
    ASSERT_TRUE(First.Calc.SaveOskel());
    const MachineState& s = Restart().State();
    EXPECT_EQ(s.ProgramName, "a=b.prg");
    EXPECT_EQ(s.Program, (std::vector<std::string>{longLine, "42 = 1"}));
}

// Twenty rounds of 10000 bytes from a generator with a fixed seed, so every run sees the same
// bytes. Each round must read as start values and still save.
TEST_F(StateFile, RandomBytesReadAsStartValues) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        std::string bytes(10000, '\0');
        for (char& c : bytes) c = static_cast<char>(byte(random));
        ApplicationRun& run = StartWith(bytes);
        ExpectStartValues(run.State());
        ASSERT_TRUE(run.Calc.SaveOskel());
    }
}

// Comments, other sections and unknown keys keep their place. User is replaced where it stands,
// and Degs, which the file lacked, follows the existing keys of [States].
TEST_F(StateFile, SavingKeepsOtherSectionsAndComments) {
    TempDirectory::Write(File(), "; written by hand\n[Window]\nLeft=10\n[States]\nUser=1\nExtra=yes\n");
    State().UserMode = false;
    ASSERT_TRUE(First.Calc.SaveOskel());
    const std::string text = TempDirectory::Read(File());
    EXPECT_EQ(text.rfind("; written by hand\n[Window]\nLeft=10\n[States]\nUser=0\nExtra=yes\nDegs=1\n", 0),
              0u);
}

// The save fails, one message names the file, and the old text is left unchanged.
TEST_F(StateFile, AFailedSaveIsReportedAndKeepsTheOldFile) {
    TempDirectory::Write(File(), "[States]\nUser=1\n");
    fs::permissions(File(), fs::perms::owner_read);  // a write-protected file is never replaced
    First.Host.Messages.clear();
    EXPECT_FALSE(First.Calc.SaveOskel());
    EXPECT_EQ(First.Host.Messages, std::vector<std::string>{"Unable to write to " + File().string()});
    EXPECT_EQ(TempDirectory::Read(File()), "[States]\nUser=1\n");
}

// The state directory is a plain file, so the save fails and the message names the state file
// inside it.
TEST_F(StateFile, AnUnwritableDirectoryIsReported) {
    TempDirectory::Write(Dir / "plain", "");
    ApplicationRun run((Dir / "plain").string());
    run.Host.Messages.clear();
    EXPECT_FALSE(run.Calc.SaveOskel());
    EXPECT_EQ(run.Host.Messages,
              std::vector<std::string>{"Unable to write to " + (Dir / "plain" / "Oskel0.ini").string()});
}

// Leaving program mode does not depend on the save: the mode switches back even though only the
// write error is reported.
TEST_F(StateFile, ProgramModeIsLeftAlsoWhenTheFileCannotBeWritten) {
    TempDirectory::Write(Dir / "plain", "");
    ApplicationRun run((Dir / "plain").string());
    run.Calc.gPR();
    run.Host.Messages.clear();
    run.Calc.gPR();
    EXPECT_EQ(run.State().OperatingMode, RunMode);
    EXPECT_EQ(run.Host.Messages,
              std::vector<std::string>{"Unable to write to " + (Dir / "plain" / "Oskel0.ini").string()});
}

// A state directory that is missing, with its parents, is created by the save.
TEST_F(StateFile, AMissingDirectoryIsCreated) {
    ApplicationRun run((Dir / "new" / "state").string());
    EXPECT_TRUE(run.Calc.SaveOskel());
    EXPECT_TRUE(fs::exists(Dir / "new" / "state" / "Oskel0.ini"));
}

// With no state directory set, the save reports success, yet GetPrevState finds nothing stored and
// gives start values even though Reg0 was set to 5.
TEST(StateFileWithoutDirectory, NothingIsReadOrWritten) {
    testing::RecordingHost host;
    Calculator calc(host);
    calc.FormShow();
    StateAccess::Of(calc).Registers[0] = 5;
    EXPECT_TRUE(calc.SaveOskel());
    calc.GetPrevState();
    ExpectStartValues(calc.State());
}

// A text stored elsewhere (the web page's storage) is taken as the state file only when it can
// be one; anything else is set aside rather than read as start values.
TEST(StateFileText, LooksLikeAStateFileOnlyWithItsSections) {
    // Empty and blank text count as a state file, as does any text whose sections are known.
    // Unknown sections, JSON and a NUL inside a section line do not.
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {" \r\n", true},
        {"[Display]\nMode=SCI\n", true},
        {"; a comment\n[memory]\nMem0=1\n", true},  // section names match in any case
        {"{\"json\": 1}", false},
        {"[Other]\nKey=1\n", false},
        {std::string_view("[States]\0\n", 10), false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(LooksLikeStateFile(text), expected) << text;
}

}  // namespace
}  // namespace oskel
