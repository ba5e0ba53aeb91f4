// The paper tape: what a session prints, its length limit, and its file in the state folder.
#include "display/paper_tape.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/keyboard.h"
#include "support/calculator_fixture.h"
#include "support/temp_directory.h"

namespace oskel {
namespace {

using testing::TempDirectory;

// Builds a plain vector from the range that Lines() returns, so each test can compare the tape
// with a vector literal in one EXPECT_EQ.
std::vector<std::string> Lines(const PaperTape& tape) {
    return {tape.Lines().begin(), tape.Lines().end()};
}

// A host that counts the lines it is told of, as the tape window shows them.
class TapeHost : public HeadlessHost {
public:
    // Collects every line that the calculator passes to TapePrinted, in order; the first session
    // test expects it to equal the tape, so the window gets each line once.
    std::vector<std::string> Printed;
    // Counts TapeReset calls; tests compare it before and after a clear, and after a start that
    // restores a saved tape.
    int Resets = 0;
    void TapePrinted(const std::string& line) override { Printed.push_back(line); }
    void TapeReset() override { ++Resets; }
};

class TapeSession : public testing::BasicCalculatorFixture<TapeHost> {};

TEST_F(TapeSession, PrintsKeysNumbersResultsMessagesAndRuns) {
    Press({2, Keycode::Enter, 3, 40});  // 2 ENTER 3 +
    Press({23});                        // SIN
    Press({0, 15});                     // 0 1/x: Error 0
    Press({43, 16, 42, 7, 2});          // g ABS, f FIX 2
    ASSERT_TRUE(Calc.PasteListing("f LBL A\n2\n*\ng RTN\n"));
    Press({3, 32, 11});  // 3 GSB A
    // Key lines are 24 columns wide: the X value on the left and the key name right-aligned, as in
    // " 2.0000" plus 12 blanks plus "ENTER". Result lines hold the value followed by "***".
    const std::vector<std::string> expected{
        " 2.0000            ENTER",
        " 3.0000                +",
        " 5.0000 ***",
        "                     SIN",
        " 0.0872 ***",
        " 0.0000              1/x",
        "  Error 0  ",               // and no result: the operation did not take place
        "                   g ABS",  // X and LAST X stay: no result
        "                 f FIX 2",
        " 0.00 ***",  // a new format prints X anew
        " 3.00              GSB A",
        " 6.00 ***",  // the run's result, when it has ended
    };
    // The tape and the host's copy must hold the same lines, so the window never shows a line that
    // the tape lacks.
    EXPECT_EQ(Lines(Calc.Tape()), expected);
    EXPECT_EQ(Host.Printed, expected);
}

TEST_F(TapeSession, ProgramModeNumberEntryAndOnPrintNothing) {
    Press({1, 48, 5, 26, 2, 16});  // 1.5 EEX 2 CHS: all of it number entry
    EXPECT_TRUE(Calc.Tape().Lines().empty());
    // ENTER ends the entry: 1.5 EEX 2 CHS is 1.5 × 10⁻², which prints as 0.0150 in the default
    // four-place format.
    Press({36});
    // Only the P/R that enters program mode prints. The stored ENTER and +, the P/R that leaves
    // and ON add no line.
    Press({43, 31, 36, 40, 43, 31, Keycode::On});  // P/R, two steps stored, P/R; ON
    EXPECT_EQ(Lines(Calc.Tape()),
              (std::vector<std::string>{" 0.0150            ENTER", "                   g P/R"}));
}

TEST_F(TapeSession, LabelKeysPrintAsTheyActInAndOutOfUserMode) {
    ASSERT_TRUE(Calc.PasteListing("f LBL A\n1\n+\ng RTN\n"));
    Press({42, 11, 42, 45, 11, 42, 11, 42, 45});  // f A, USER, A, f √x, USER
    const std::vector<std::string> keys{"f A", "f USER", "A", "sqrt", "f USER"};
    std::vector<std::string> printed;
    // Drops the result lines of the run of label A and trims the leading padding, so that only
    // each key's printed name is left.
    for (const auto& line : Calc.Tape().Lines())
        if (!line.ends_with("***")) printed.push_back(line.substr(line.find_first_not_of(' ')));
    EXPECT_EQ(printed, keys);
}

TEST_F(TapeSession, ClearEmptiesTheTapeAndTellsTheWindow) {
    Press({2, Keycode::Enter});
    // Resets is read after the ENTER so that the check counts only the reset that ClearTape
    // causes.
    const int resets = Host.Resets;
    Calc.ClearTape();
    EXPECT_TRUE(Calc.Tape().Lines().empty());
    EXPECT_EQ(Host.Resets, resets + 1);
}

TEST(PaperTape, KeepsTheNewestTenThousandLines) {
    PaperTape tape;
    for (int line = 0; line <= 10'000; ++line) tape.Print(std::to_string(line));
    EXPECT_EQ(tape.Lines().size(), PaperTape::MostLines);
    EXPECT_EQ(tape.Lines().front(), "1");
    EXPECT_EQ(tape.Lines().back(), "10000");

    std::string saved;
    // The saved text has 10,005 lines ending in CRLF. Restore keeps the newest 10,000, "5" to
    // "10004", and leaves Changed() false.
    for (int line = 0; line < 10'005; ++line) saved += std::to_string(line) + "\r\n";
    tape.Restore(saved);
    EXPECT_EQ(tape.Lines().size(), PaperTape::MostLines);
    EXPECT_EQ(tape.Lines().front(), "5");
    EXPECT_EQ(tape.Lines().back(), "10004");
    EXPECT_FALSE(tape.Changed());
}

TEST(PaperTape, LongLinesKeepABlankBetweenNumberAndKey) {
    // The 15-character number and the 16-character key overflow the 24 columns, yet one blank
    // still separates them. With no number, the key stays right-aligned: 10 blanks plus 14
    // characters.
    EXPECT_EQ(TapeKeyLine("-1.234567890-99", "f to Rectangular"), "-1.234567890-99 f to Rectangular");
    EXPECT_EQ(TapeKeyLine("", "f (i)= RCL (i)"), "          f (i)= RCL (i)");
}

class TapeFile : public ::testing::Test {
protected:
    struct Machine {
        // The folder is set before FormShow, so that the show step can read any tape saved there;
        // the tests expect a read failure to be reported during construction.
        explicit Machine(const std::filesystem::path& folder) {
            Calc.SetStateDirectory(folder.string());
            Calc.FormShow();
        }
        TapeHost Host;
        // Calc is declared after Host, so that Host is already built when Calc is constructed with
        // it, because members are initialized in declaration order.
        Calculator Calc{Host};
    };

    TempDirectory Folder;
    std::filesystem::path TapePath = Folder / "Oskel-tape.txt";
};

TEST_F(TapeFile, KeepsTheTapeAcrossRestartsInAFileOfItsOwn) {
    std::string text;
    {
        // The braces destroy the first machine before the second one reads the same folder.
        Machine first(Folder.Path());
        for (const int key : {2, 36, 3, 40}) first.Calc.Click(key);
        ASSERT_TRUE(first.Calc.FormCloseQuery());
        text = first.Calc.Tape().Text();
    }
    EXPECT_EQ(TempDirectory::Read(TapePath), text);
    // The state file holds no "***" result line, so the tape is kept only in its own file.
    EXPECT_EQ(TempDirectory::Read(Folder / "Oskel0.ini").find("***"), std::string::npos);
    Machine second(Folder.Path());
    EXPECT_EQ(second.Calc.Tape().Text(), text);
    // Restoring the saved tape at start counts as one reset of the window.
    EXPECT_EQ(second.Host.Resets, 1);
}

TEST_F(TapeFile, AnUnchangedTapeIsNotWritten) {
    Machine machine(Folder.Path());
    ASSERT_TRUE(machine.Calc.FormCloseQuery());
    EXPECT_FALSE(std::filesystem::exists(TapePath));
}

TEST_F(TapeFile, AFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
    // A directory at the tape's path makes the read fail.
    std::filesystem::create_directory(TapePath);
    Machine machine(Folder.Path());
    ASSERT_EQ(machine.Host.Messages.size(), 1u);
    EXPECT_TRUE(machine.Host.Messages[0].starts_with("Cannot read the tape")) << machine.Host.Messages[0];
    // This key prints a line, so the tape has changed. Closing still succeeds, and the directory
    // is left in place.
    machine.Calc.Click(36);
    EXPECT_TRUE(machine.Calc.FormCloseQuery());
    EXPECT_TRUE(std::filesystem::is_directory(TapePath));
}

TEST_F(TapeFile, SaveAsWritesTheTapeAsText) {
    Machine machine(Folder.Path());
    for (const int key : {2, 36, 3, 40}) machine.Calc.Click(key);
    ASSERT_TRUE(machine.Calc.SaveTapeAs((Folder / "tape.txt").string()));
    EXPECT_EQ(TempDirectory::Read(Folder / "tape.txt"), machine.Calc.Tape().Text());
    // A folder that does not exist makes SaveTapeAs return false and report a message to the host.
    EXPECT_FALSE(machine.Calc.SaveTapeAs((Folder / "no-such-folder" / "tape.txt").string()));
    EXPECT_TRUE(machine.Host.Messages.back().starts_with("Cannot create file"))
        << machine.Host.Messages.back();
}

}  // namespace
}  // namespace oskel
