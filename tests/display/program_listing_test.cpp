// Program listings: the exported text, every accepted form of a line, refusals, and the
// round trip of every step text the decoder takes and of random programs.
#include "display/program_listing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "display/mnemonic_table.h"
#include "display/step_display_table.h"
#include "engine/keyboard.h"
#include "engine/keystroke_decoder.h"

namespace oskel {
namespace {

// Keeps the codes below 100 that IsKeycode accepts; they are the alphabet from which the step
// sequences are built.
std::vector<int> KeyboardKeycodes() {
    std::vector<int> keycodes;
    for (int keycode = 0; keycode < 100; ++keycode)
        if (IsKeycode(keycode)) keycodes.push_back(keycode);
    return keycodes;
}

// Every sequence of one to four keys of the keyboard that the decoder takes: what program
// mode can store, and more (ON after anything, exponent sequences).
std::vector<std::string> AcceptedStepTexts() {
    // Only sequences that the decoder accepts are collected. Every sequence of the current length,
    // accepted or not, is extended in the next round.
    std::vector<std::string> accepted;
    std::vector<std::string> sequences{""};
    const std::vector<int> keys = KeyboardKeycodes();
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        // Each round multiplies the count by the number of keys: with k keys, round n holds k^n
        // strings.
        longer.reserve(sequences.size() * keys.size());
        for (const auto& sequence : sequences) {
            for (const int key : keys) {
                std::string text =
                    sequence.empty() ? std::to_string(key) : sequence + ' ' + std::to_string(key);
                if (DecodeKeycodes(text, '.').Number >= 0) accepted.push_back(text);
                // A rejected text is still extended, because a prefix such as "42 21" becomes the
                // accepted "42 21 11".
                longer.push_back(std::move(text));
            }
        }
        sequences = std::move(longer);
    }
    return accepted;
}

// Exports the program and reads it back. On failure the reason is reported, yet the lines are
// still returned, so the caller's comparison shows what differs.
std::vector<std::string> RoundTrip(const std::vector<std::string>& program) {
    const ListingReading reading = ReadListing(ProgramListing(program, "test.prg"));
    EXPECT_FALSE(reading.Failed()) << reading.Failure;
    return reading.Lines;
}

TEST(ProgramListing, ExportNamesTheProgramAndAlignsItsColumns) {
    // Keycodes are padded to the widest entry plus two blanks: "44 40 48 3" has 10 characters, so
    // "42 21 11" (8 characters) gets 4 blanks before its mnemonic.
    const std::vector<std::string> program{"42 21 11", "44 40 48 3", "24", "44 42 36", "43 32"};
    EXPECT_EQ(ProgramListing(program, "loop.prg"),
              "# Oskel program: loop.prg\n"
              "001  42 21 11    f LBL A\n"
              "002  44 40 48 3  STO + .3\n"
              "003  24          COS\n"  // the mnemonic's own trailing blank is not kept
              "004  44 42 36\n"         // no mnemonic: the keycodes alone
              "005  43 32       g RTN\n");
    // An empty program yields only the header line.
    EXPECT_EQ(ProgramListing({}, "(none)"), "# Oskel program: (none)\n");
}

TEST(ProgramListing, StepNumbersWidenPastStep999) {
    // With 1000 steps, the step numbers take four columns, so step 999 gains a leading blank.
    const std::string listing = ProgramListing(std::vector<std::string>(1000, "36"), "long");
    EXPECT_NE(listing.find("\n 999  36"), std::string::npos);
    EXPECT_NE(listing.find("\n1000  36"), std::string::npos);
}

struct AcceptedLine {
    const char* Line;
    const char* Keycodes;
};

class ListingLine : public ::testing::TestWithParam<AcceptedLine> {};

TEST_P(ListingLine, NamesItsStep) {
    // Each accepted form, read as a one-line listing, must yield exactly one step with the given
    // keycodes.
    const ListingReading reading = ReadListing(GetParam().Line);
    ASSERT_FALSE(reading.Failed()) << reading.Failure;
    EXPECT_EQ(reading.Lines, std::vector<std::string>{GetParam().Keycodes});
}

// Covers bare keycodes with any spacing, mnemonics in any case, the prefixes "001-", "001 " and
// "1-", exported lines, trailing # comments, a byte order mark with CRLF, and keycode strings that
// have no mnemonic.
INSTANTIATE_TEST_SUITE_P(
    AllForms, ListingLine,
    ::testing::Values(AcceptedLine{"42 21 11", "42 21 11"}, AcceptedLine{"  42   21\t11  ", "42 21 11"},
                      AcceptedLine{"f LBL A", "42 21 11"}, AcceptedLine{"F lbl a", "42 21 11"},
                      AcceptedLine{"001- f LBL A", "42 21 11"}, AcceptedLine{"001-42 21 11", "42 21 11"},
                      AcceptedLine{"001 42 21 11", "42 21 11"}, AcceptedLine{"1- GSB A", "32 11"},
                      AcceptedLine{"001  42 21 11    f LBL A", "42 21 11"}, AcceptedLine{"STO .3", "44 48 3"},
                      AcceptedLine{"g RTN", "43 32"}, AcceptedLine{"RTN", "43 32"},
                      AcceptedLine{"LBL A", "42 21 11"}, AcceptedLine{"x²", "43 11"},
                      AcceptedLine{"R↓", "33"}, AcceptedLine{"Σ+", "49"}, AcceptedLine{"1", "1"},
                      AcceptedLine{"001 1", "1"}, AcceptedLine{"001-  5   5", "5"}, AcceptedLine{"-", "30"},
                      AcceptedLine{"001 -", "30"}, AcceptedLine{"STO RAN#", "44 36"},
                      AcceptedLine{"f RAN#  # a comment", "42 36"}, AcceptedLine{"ENTER # a comment", "36"},
                      AcceptedLine{"\xEF\xBB\xBF"
                                   "36\r\n",
                                   "36"},
                      AcceptedLine{"26 1", "26 1"}, AcceptedLine{"44 42 36", "44 42 36"}));

// The spellings of the key vocabulary, the step display's forms and the command line's names.
INSTANTIATE_TEST_SUITE_P(
    Vocabulary, ListingLine,
    ::testing::Values(
        AcceptedLine{"f x<>y", "42 30"}, AcceptedLine{"F X<>Y", "42 30"}, AcceptedLine{"x≠y", "42 30"},
        AcceptedLine{"x⇄y", "34"}, AcceptedLine{"34 x<>y", "34"}, AcceptedLine{"42 30 x<>y", "42 30"},
        AcceptedLine{"SWAP", "34"}, AcceptedLine{"x><y", "34"}, AcceptedLine{"GRAD", "43 9"},
        AcceptedLine{"g GRAD", "43 9"}, AcceptedLine{"G RAD", "43 8"}, AcceptedLine{"R^", "43 33"},
        AcceptedLine{"g R↑", "43 33"}, AcceptedLine{",", "48"}, AcceptedLine{"RADIX", "48"},
        AcceptedLine{"ADD", "40"}, AcceptedLine{"SQRT", "11"}, AcceptedLine{"√x", "11"},
        AcceptedLine{"001-42.21.11", "42 21 11"}, AcceptedLine{" 001-    48", "48"},
        AcceptedLine{"001- 42 21 11", "42 21 11"}, AcceptedLine{"001- 44.40. .3", "44 40 48 3"},
        AcceptedLine{"44.40. 3", "44 40 3"}, AcceptedLine{" 44 .3", "44 48 3"},
        AcceptedLine{"43.22.23", "43 22 23"}, AcceptedLine{"LBL A", "42 21 11"},
        AcceptedLine{"gsb e", "32 15"}, AcceptedLine{"x^2", "43 11"}, AcceptedLine{"g x²", "43 11"},
        AcceptedLine{"LN", "43 12"}, AcceptedLine{"÷", "10"}, AcceptedLine{"−", "30"},
        AcceptedLine{"ENTER↑", "36"}, AcceptedLine{"Σ-", "43 49"}, AcceptedLine{"π", "42 16"},
        AcceptedLine{"x≤y", "42 10"}, AcceptedLine{"x≠0", "43 30"}, AcceptedLine{"→H.MS", "42 2"},
        AcceptedLine{"→R", "42 26"}, AcceptedLine{"->P", "43 26"}, AcceptedLine{"SIN⁻¹", "43 23"},
        AcceptedLine{"HYP⁻¹ COS", "43 22 24"}, AcceptedLine{"SINH", "42 22 23"},
        AcceptedLine{"LASTx", "43 36"}, AcceptedLine{"Δ%", "43 15"}, AcceptedLine{"x̄", "43 0"},
        AcceptedLine{"ŷ,r", "42 48"}, AcceptedLine{"CLEAR Σ", "42 32"}, AcceptedLine{"CL REG", "42 34"},
        AcceptedLine{"FIX 2", "42 7 2"}, AcceptedLine{"SF 3", "43 4 3"}, AcceptedLine{"n!", "42 0"},
        AcceptedLine{"STO + 3", "44 40 3"}, AcceptedLine{"STO ADD .3", "44 40 48 3"},
        AcceptedLine{"RCL Σ+", "45 49"}, AcceptedLine{"x⇄(i)", "42 23"}, AcceptedLine{"RCL (i)", "45 24"},
        AcceptedLine{"GTO I", "22 25"}));

TEST(ProgramListing, BlankLinesAndCommentsAreIgnored) {
    // A line starting with # is skipped even when it looks like a step, so the numbering restarts
    // at the following "001 36". A later # ends the content of its line.
    const ListingReading reading =
        ReadListing("# Oskel program: x\n\n   \n# 001 36\n001 36\n\n002 40 # add\n");
    ASSERT_FALSE(reading.Failed()) << reading.Failure;
    EXPECT_EQ(reading.Lines, (std::vector<std::string>{"36", "40"}));
}

struct RefusedListing {
    std::string_view Text;
    std::size_t Line;
    const char* Failure;
};

class RefusedListings : public ::testing::TestWithParam<RefusedListing> {};

TEST_P(RefusedListings, NameTheLineAndKeepNothing) {
    // FailureLine is 1-based and is 0 when the listing as a whole holds no step. A refusal keeps
    // no lines read before the faulty one.
    const ListingReading reading = ReadListing(GetParam().Text);
    EXPECT_EQ(reading.FailureLine, GetParam().Line);
    EXPECT_EQ(reading.Failure, GetParam().Failure);
    EXPECT_TRUE(reading.Lines.empty());
}

// Step numbers must run 001, 002 and so on without gaps or repeats; a number too large to hold
// still reports the expected step. The NUL in the quoted text is shown as \x00.
INSTANTIATE_TEST_SUITE_P(
    EachFault, RefusedListings,
    ::testing::Values(
        RefusedListing{"36\nhello\n40", 2, "Line 2: no program step: \"hello\""},
        RefusedListing{"36\n42 21\n", 2, "Line 2: no program step: \"42 21\""},  // incomplete
        RefusedListing{"36\n42 21 11 GSB A\n", 2, "Line 2: no program step: \"42 21 11 GSB A\""},  // disagree
        RefusedListing{"001 36\n003 40\n", 2, "Line 2: step 002 expected: \"003 40\""},
        RefusedListing{"001 36\n001 40\n", 2, "Line 2: step 002 expected: \"001 40\""},
        RefusedListing{"000- 36\n", 1, "Line 1: step 001 expected: \"000- 36\""},
        RefusedListing{"36\n99999999999999999999999- 36\n", 2,
                       "Line 2: step 002 expected: \"99999999999999999999999- 36\""},
        RefusedListing{"001-\n", 1, "Line 1: no program step: \"001-\""},
        RefusedListing{"RAN #\n", 1, "Line 1: no program step: \"RAN #\""},
        RefusedListing{"05\n", 1, "Line 1: no program step: \"05\""},
        RefusedListing{"36\n26.26.6.22 .\n", 2,
                       "Line 2: no program step: \"26.26.6.22 .\""},  // five keycodes
        RefusedListing{std::string_view("36\n4\0"
                                        "0\n",
                                        7),
                       2, "Line 2: no program step: \"4\\x000\""},
        RefusedListing{"36\n\n002- x<>y\n", 3, "Line 3: \"x<>y\" is ambiguous: x⇄y (34) or f x≠y (42 30)"},
        RefusedListing{"X<>Y\n", 1, "Line 1: \"X<>Y\" is ambiguous: x⇄y (34) or f x≠y (42 30)"},
        RefusedListing{"36\n43 x<>y\n", 2, "Line 2: no program step: \"43 x<>y\""},
        RefusedListing{"fLBLA\n", 1, "Line 1: no program step: \"fLBLA\""},  // no glued words
        RefusedListing{"sto.3\n", 1, "Line 1: no program step: \"sto.3\""},
        RefusedListing{"..3\n", 1, "Line 1: no program step: \"..3\""},
        RefusedListing{"42..21\n", 1, "Line 1: no program step: \"42..21\""},
        RefusedListing{"26 9.66 9.6\n", 1, "Line 1: no program step: \"26 9.66 9.6\""},  // five keys
        RefusedListing{"A\n", 1, "Line 1: no program step: \"A\""},
        RefusedListing{"BSP\n", 1, "Line 1: no program step: \"BSP\""},  // a key, no step
        RefusedListing{"", 0, "The listing holds no program step."},
        RefusedListing{"# Oskel program: empty\n\n  # nothing\r\n", 0,
                       "The listing holds no program step."}));

TEST(ProgramListing, LfCrAndCrLfEachEndALine) {
    // Once read, these terminators leave exactly the four steps, with no stray empty step between
    // a CR and an LF.
    const ListingReading reading = ReadListing("36\r40\r\n\r\n30\n\r20\rhello");
    EXPECT_EQ(reading.FailureLine, 7u);
    EXPECT_EQ(reading.Failure, "Line 7: no program step: \"hello\"");
    EXPECT_EQ(ReadListing("36\r40\r\n\r\n30\n\r20\r").Lines,
              (std::vector<std::string>{"36", "40", "30", "20"}));
}

// The line has 400,000 characters. The message quotes only its first 300 characters and an
// ellipsis, which is the cut used for outside text.
TEST(ProgramListing, AHugeLineIsRefusedWithoutDelay) {
    std::string line;
    for (int word = 0; word < 200'000; ++word) line += "f ";
    const ListingReading reading = ReadListing("36\n" + line + "\n");
    EXPECT_EQ(reading.FailureLine, 2u);
    EXPECT_EQ(reading.Failure, "Line 2: no program step: \"" + line.substr(0, 300) + "\u2026\"");
}

TEST(ProgramListing, EveryStepTextTheDecoderTakesComesBackByteForByte) {
    std::vector<std::string> program;
    // Every row of the mnemonic table, exported with its mnemonic, must read back as its keycodes.
    for (const auto& row : MnemonicRows()) program.push_back(row.Keycodes);
    EXPECT_EQ(RoundTrip(program), program);

    const std::vector<std::string> accepted = AcceptedStepTexts();
    EXPECT_GT(accepted.size(), program.size());
    EXPECT_EQ(RoundTrip(accepted), accepted);
}

// "001-42.21.11", "001-    11", "001- 44 .3": each step as program mode shows it.
TEST(ProgramListing, EveryStepAsTheDisplayShowsItReadsBack) {
    for (const auto& keycodes : ProgramKeycodeStrings()) {
        // Builds a program-mode line, for example "001-42.21.11" or "001-    11", from each step's
        // display text.
        const std::string line = "001-" + StepDisplayText(keycodes);
        const ListingReading reading = ReadListing(line);
        EXPECT_EQ(reading.Lines, std::vector<std::string>{keycodes}) << line << ": " << reading.Failure;
    }
}

TEST(ProgramListing, RandomProgramsComeBackByteForByte) {
    const std::vector<std::string> texts = AcceptedStepTexts();
    // The fixed seed makes every run test the same 50 programs. Lengths of 1 to 1200 steps cross
    // the point, after step 999, where the step numbers widen.
    std::mt19937 random(18);
    for (int program = 0; program < 50; ++program) {
        std::vector<std::string> lines(std::uniform_int_distribution<std::size_t>(1, 1200)(random));
        for (auto& line : lines)
            line = texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(random)];
        EXPECT_EQ(RoundTrip(lines), lines);
    }
}

}  // namespace
}  // namespace oskel
