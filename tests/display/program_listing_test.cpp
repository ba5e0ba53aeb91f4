// Program listings: the exported text, every accepted form of a line, refusals, and the
// round trip of every step text the decoder takes and of random programs.
#include "display/program_listing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "display/mnemonic_table.h"
#include "engine/keyboard.h"
#include "engine/keystroke_decoder.h"

namespace oskel {
namespace {

std::vector<int> KeyboardKeycodes() {
    std::vector<int> keycodes;
    for (int keycode = 0; keycode < 100; ++keycode)
        if (IsKeycode(keycode)) keycodes.push_back(keycode);
    return keycodes;
}

// Every sequence of one to four keys of the keyboard that the decoder takes: what program
// mode can store, and more (ON after anything, exponent sequences).
std::vector<std::string> AcceptedStepTexts() {
    std::vector<std::string> accepted;
    std::vector<std::string> sequences{""};
    const std::vector<int> keys = KeyboardKeycodes();
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        longer.reserve(sequences.size() * keys.size());
        for (const auto& sequence : sequences) {
            for (const int key : keys) {
                std::string text =
                    sequence.empty() ? std::to_string(key) : sequence + ' ' + std::to_string(key);
                if (DecodeKeycodes(text, '.').Number >= 0) accepted.push_back(text);
                longer.push_back(std::move(text));
            }
        }
        sequences = std::move(longer);
    }
    return accepted;
}

std::vector<std::string> RoundTrip(const std::vector<std::string>& program) {
    const ListingReading reading = ReadListing(ProgramListing(program, "test.prg"));
    EXPECT_FALSE(reading.Failed()) << reading.Failure;
    return reading.Lines;
}

TEST(ProgramListing, ExportNamesTheProgramAndAlignsItsColumns) {
    const std::vector<std::string> program{"42 21 11", "44 40 48 3", "24", "44 42 36", "43 32"};
    EXPECT_EQ(ProgramListing(program, "loop.prg"),
              "# Oskel program: loop.prg\n"
              "001  42 21 11    f LBL A\n"
              "002  44 40 48 3  STO + .3\n"
              "003  24          COS\n"  // the mnemonic's own trailing blank is not kept
              "004  44 42 36\n"         // no mnemonic: the keycodes alone
              "005  43 32       g RTN\n");
    EXPECT_EQ(ProgramListing({}, "(none)"), "# Oskel program: (none)\n");
}

TEST(ProgramListing, StepNumbersWidenPastStep999) {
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
    const ListingReading reading = ReadListing(GetParam().Line);
    ASSERT_FALSE(reading.Failed()) << reading.Failure;
    EXPECT_EQ(reading.Lines, std::vector<std::string>{GetParam().Keycodes});
}

INSTANTIATE_TEST_SUITE_P(
    AllForms, ListingLine,
    ::testing::Values(AcceptedLine{"42 21 11", "42 21 11"}, AcceptedLine{"  42   21\t11  ", "42 21 11"},
                      AcceptedLine{"f LBL A", "42 21 11"}, AcceptedLine{"F lbl a", "42 21 11"},
                      AcceptedLine{"fLBLA", "42 21 11"}, AcceptedLine{"001- f LBL A", "42 21 11"},
                      AcceptedLine{"001-42 21 11", "42 21 11"}, AcceptedLine{"001 42 21 11", "42 21 11"},
                      AcceptedLine{"1- GSB A", "32 11"}, AcceptedLine{"001  42 21 11    f LBL A", "42 21 11"},
                      AcceptedLine{"STO .3", "44 48 3"}, AcceptedLine{"sto.3", "44 48 3"},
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

TEST(ProgramListing, BlankLinesAndCommentsAreIgnored) {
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
    const ListingReading reading = ReadListing(GetParam().Text);
    EXPECT_EQ(reading.FailureLine, GetParam().Line);
    EXPECT_EQ(reading.Failure, GetParam().Failure);
    EXPECT_TRUE(reading.Lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EachFault, RefusedListings,
    ::testing::Values(RefusedListing{"36\nhello\n40", 2, "Line 2: no program step: \"hello\""},
                      RefusedListing{"36\n42 21\n", 2, "Line 2: no program step: \"42 21\""},  // incomplete
                      RefusedListing{"36\n42 21 11 GSB A\n", 2,
                                     "Line 2: no program step: \"42 21 11 GSB A\""},  // disagree
                      RefusedListing{"001 36\n003 40\n", 2, "Line 2: step 002 expected: \"003 40\""},
                      RefusedListing{"001 36\n001 40\n", 2, "Line 2: step 002 expected: \"001 40\""},
                      RefusedListing{"000- 36\n", 1, "Line 1: step 001 expected: \"000- 36\""},
                      RefusedListing{"36\n99999999999999999999999- 36\n", 2,
                                     "Line 2: step 002 expected: \"99999999999999999999999- 36\""},
                      RefusedListing{"001-\n", 1, "Line 1: no program step: \"001-\""},
                      RefusedListing{"RAN #\n", 1, "Line 1: no program step: \"RAN #\""},
                      RefusedListing{"05\n", 1, "Line 1: no program step: \"05\""},
                      RefusedListing{std::string_view("36\n4\0"
                                                      "0\n",
                                                      7),
                                     2, "Line 2: no program step: \"4\\x000\""}));

TEST(ProgramListing, AHugeLineIsRefusedWithoutDelay) {
    std::string line;
    for (int word = 0; word < 200'000; ++word) line += "f ";
    const ListingReading reading = ReadListing("36\n" + line + "\n");
    EXPECT_EQ(reading.FailureLine, 2u);
    EXPECT_EQ(reading.Failure, "Line 2: no program step: \"" + line.substr(0, 300) + "\u2026\"");
}

TEST(ProgramListing, EveryStepTextTheDecoderTakesComesBackByteForByte) {
    std::vector<std::string> program;
    for (const auto& row : MnemonicRows()) program.push_back(row.Keycodes);
    EXPECT_EQ(RoundTrip(program), program);

    const std::vector<std::string> accepted = AcceptedStepTexts();
    EXPECT_GT(accepted.size(), program.size());
    EXPECT_EQ(RoundTrip(accepted), accepted);
}

TEST(ProgramListing, RandomProgramsComeBackByteForByte) {
    const std::vector<std::string> texts = AcceptedStepTexts();
    std::mt19937 random(18);
    for (int program = 0; program < 50; ++program) {
        std::vector<std::string> lines(std::uniform_int_distribution<std::size_t>(0, 1200)(random));
        for (auto& line : lines)
            line = texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(random)];
        EXPECT_EQ(RoundTrip(lines), lines);
    }
}

}  // namespace
}  // namespace oskel
