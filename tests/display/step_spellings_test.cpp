// The one vocabulary of keys and steps: every spelling of the table names its step, or is
// refused as ambiguous naming every step it may mean; the window's and the keyboard's forms
// are never ambiguous.
#include "display/step_spellings.h"

#include <gtest/gtest.h>

#include <set>

#include "display/key_vocabulary.h"
#include "display/mnemonic_table.h"
#include "display/program_listing.h"

namespace oskel {
namespace {

std::vector<std::string_view> Steps(std::string_view text) {
    const auto steps = StepsOfSpelling(text);
    return {steps.begin(), steps.end()};
}

TEST(StepSpellings, TheWindowsMnemonicAndTheKeyboardsLabelsNameTheirStepAlone) {
    for (const auto& row : MnemonicRows()) {
        const std::vector<std::string_view> expected{row.Keycodes};
        EXPECT_EQ(Steps(row.Text), expected) << row.Text;
        EXPECT_EQ(Steps(StepLabel(row.Keycodes)), expected) << StepLabel(row.Keycodes);
    }
}

// Walks the whole table through the listing reader: a spelling names its step, or is refused
// as ambiguous naming it; and only the spellings listed here are ambiguous.
TEST(StepSpellings, EverySpellingNamesItsStepOrIsRefusedAsAmbiguous) {
    std::set<std::string> ambiguous;
    for (const StepSpelling& spelling : StepSpellings()) {
        const ListingReading reading = ReadListing(spelling.Text);
        if (!reading.Failed()) {
            EXPECT_EQ(reading.Lines, std::vector<std::string>{std::string(spelling.Keycodes)})
                << spelling.Text;
            continue;
        }
        EXPECT_NE(reading.Failure.find("\" is ambiguous: "), std::string::npos) << reading.Failure;
        EXPECT_NE(reading.Failure.find(" (" + std::string(spelling.Keycodes) + ")"), std::string::npos)
            << reading.Failure;
        EXPECT_GT(StepsOfSpelling(spelling.Text).size(), 1u) << spelling.Text;
        ambiguous.insert(SpellingKey(spelling.Text));
    }
    EXPECT_EQ(ambiguous, (std::set<std::string>{"X<>Y"}));
}

TEST(StepSpellings, WordsAreNeverGluedTogether) {
    EXPECT_EQ(SpellingKey(" g \t rad "), "G RAD");
    for (const char* text : {"GRAD", "fLBLA", "STO+.3", "gRTN", "LBL", "STO", "STO 10", "GTO F", "SIN SIN",
                             "f", "x<>y<>", "A", ""}) {
        const std::vector<std::string_view> expected = std::string_view(text) == "GRAD"
                                                           ? std::vector<std::string_view>{"43 9"}
                                                           : std::vector<std::string_view>{};
        EXPECT_EQ(Steps(text), expected) << text;
    }
}

TEST(KeyVocabulary, EveryNameOfAKeyNamesThatKeyAlone) {
    for (int keycode = 0; keycode < 50; ++keycode) {
        for (const auto spelling : KeySpellings(std::to_string(keycode))) {
            EXPECT_EQ(KeyOfName(spelling), keycode) << spelling;  // no two keys share a name
        }
    }
    const std::pair<const char*, int> labels[] = {{"A", 11}, {"b", 12}, {"C", 13}, {"d", 14}, {"E", 15}};
    for (const auto& [letter, keycode] : labels) {
        EXPECT_EQ(LabelKey(letter), keycode) << letter;
        EXPECT_EQ(KeyOfName(letter), keycode) << letter;
    }
    for (const char* text : {"F1", "AB", "LBL", "x²", "", "G RAD"}) EXPECT_FALSE(KeyOfName(text)) << text;
}

}  // namespace
}  // namespace oskel
