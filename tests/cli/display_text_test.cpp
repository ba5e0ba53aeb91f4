/*
 * Checks how DisplayText turns a DisplayModel into the line that is printed. Points and tails
 * become '.' or ',' after their position, and trailing blanks are dropped.
 */
#include "cli/display_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace oskel::cli {
namespace {

// A display holding the characters at positions 0.. with points and tails on the given positions.
DisplayModel Screen(std::string_view characters, std::initializer_list<int> points = {},
                    std::initializer_list<int> tails = {}) {
    DisplayModel screen;
    // An overlong string fails the test but is still cut, so the writes stay inside Characters.
    EXPECT_LE(characters.size(), screen.Characters.size());
    characters = characters.substr(0, screen.Characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) screen.Characters[i] = characters[i];
    for (int i : points) screen.Digits[i].Point = true;
    for (int i : tails) screen.Digits[i].Tail = true;
    return screen;
}

TEST(DisplayText, CharactersPointsAndCommas) {
    EXPECT_EQ(DisplayText(Screen(" 50000", {1})), " 5.0000");
    EXPECT_EQ(DisplayText(Screen(" 50000", {1}, {1})), " 5,0000");
    // Points at 1 and 4 with a tail at 4 give " 1.234,567890": the tail turns that point into a
    // comma.
    EXPECT_EQ(DisplayText(Screen(" 1234567890", {1, 4}, {4})), " 1.234,567890");
    EXPECT_EQ(DisplayText(Screen("-1234567-12", {1})), "-1.234567-12");
}

TEST(DisplayText, TrailingBlanksGoButAPointOnABlankStays) {
    EXPECT_EQ(DisplayText(Screen("  Error 0  ")), "  Error 0");
    EXPECT_EQ(DisplayText(Screen("           ")), "");
    EXPECT_EQ(DisplayText(DisplayModel{}), "");  // never written: every position blank
    // The point on blank position 2 keeps the blanks up to it: " 5 .".
    EXPECT_EQ(DisplayText(Screen(" 5         ", {2})), " 5 .");
    EXPECT_EQ(DisplayText(Screen("   0     ", {})), "   0");
}

TEST(DisplayText, ATailWithoutItsPointShowsNothing) {
    // A tail on its own is ignored.
    EXPECT_EQ(DisplayText(Screen(" 5", {}, {1})), " 5");
}

}  // namespace
}  // namespace oskel::cli
