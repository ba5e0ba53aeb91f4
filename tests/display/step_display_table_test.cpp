/*
 * Checks the table of program keycode strings: its 330 distinct entries and their order at
 * landmark indexes, and that each entry is a complete instruction. It also checks the width and
 * dotted layout that StepDisplayText and ProgramLineDisplayText give each step in program mode.
 */
#include "display/step_display_table.h"

#include <set>

#include "support/calculator_fixture.h"

namespace oskel::testing {
namespace {

TEST(StepDisplayTable, Holds330KeycodeStringsInOrder) {
    const auto& strings = ProgramKeycodeStrings();
    ASSERT_EQ(strings.size(), 330u);
    EXPECT_EQ(std::set<std::string>(strings.begin(), strings.end()).size(), 330u) << "no string twice";
    const struct {
        std::size_t Index;
        const char* Keycodes;
    } landmarks[] = {{0, "11"},        {5, "16"},      {6, "7"},     {10, "21"},      {11, "22 0"},
                     {26, "22 25"},    {51, "32 25"},  {59, "44 0"}, {81, "44 10 0"}, {103, "44 30 0"},
                     {147, "44 20 0"}, {169, "44 36"}, {193, "0"},   {197, "42 16"},  {229, "42 21 11"},
                     {268, "43 11"},   {329, "43 40"}};
    // Spot checks at fixed indexes, so a reordered table fails even when its size and contents
    // stay the same.
    for (const auto& landmark : landmarks)
        EXPECT_EQ(strings[landmark.Index], landmark.Keycodes) << landmark.Index;
}

class StepTableDecoding : public CalculatorFixture {};

TEST_F(StepTableDecoding, EveryStringIsACompleteInstruction) {
    for (const auto& keycodes : ProgramKeycodeStrings()) {
        // State() is read after each CheckValid, so Programmable describes the string just
        // checked.
        EXPECT_GE(Calc.CheckValid(keycodes), 0) << keycodes;
        // SST is listed too, although it acts at once instead of becoming a step.
        EXPECT_EQ(State().Programmable, keycodes != "21") << keycodes;
    }
}

TEST(StepDisplayTable, TextsFollowTheirKeycodes) {
    const struct {
        const char* Keycodes;
        const char* Text;
    } cases[] = {
        {"11", "    11"},         {"7", "     7"},         {"22 0", "  22 0"},
        {"22 11", " 22 11"},      {"42 7 0", "42 7 0"},    {"44 48 0", " 44 .0"},
        {"42 21 11", "42.21.11"}, {"44 10 0", "44.10. 0"}, {"44 10 48 0", "44.10. .0"},
        {"42 48", " 42 48"},      {"48", "    48"},        {"43 22 23", "43.22.23"},
        {"44 40 25", "44.40.25"}, {"45 48 9", " 45 .9"},
    };
    // Texts are six columns wide and padded on the left. In "44 48 0", which shows as " 44 .0",
    // the 48 becomes a point before the digit, while "42 7 0" keeps its blanks.
    for (const auto& c : cases) EXPECT_EQ(StepDisplayText(c.Keycodes), c.Text) << c.Keycodes;
}

TEST(StepDisplayTable, LinesOutsideTheTableShowAsTheyStand) {
    // A table string gets its display text. Any other line, even an empty one or one with a
    // leading blank, comes back unchanged.
    EXPECT_EQ(ProgramLineDisplayText("44 10 48 0"), "44.10. .0");
    EXPECT_EQ(ProgramLineDisplayText("26 5 44"), "26 5 44");
    EXPECT_EQ(ProgramLineDisplayText(" 11"), " 11");
    EXPECT_EQ(ProgramLineDisplayText(""), "");
}

}  // namespace
}  // namespace oskel::testing
