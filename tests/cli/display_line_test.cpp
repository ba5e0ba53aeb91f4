#include <gtest/gtest.h>

#include <string_view>

#include "display/screen_text.h"

namespace oskel::cli {
namespace {

// ScreenText gives the line oskel-cli prints for the display.

// A display holding the characters at positions 0.. with points and tails on the given positions.
DisplayModel Screen(std::string_view characters, std::initializer_list<int> points = {},
                    std::initializer_list<int> tails = {}) {
    DisplayModel screen;
    EXPECT_LE(characters.size(), screen.Characters.size());
    characters = characters.substr(0, screen.Characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) screen.Characters[i] = characters[i];
    for (int i : points) screen.Digits[i].Point = true;
    for (int i : tails) screen.Digits[i].Tail = true;
    return screen;
}

TEST(DisplayLine, CharactersPointsAndCommas) {
    EXPECT_EQ(ScreenText(Screen(" 50000", {1})), " 5.0000");
    EXPECT_EQ(ScreenText(Screen(" 50000", {1}, {1})), " 5,0000");
    EXPECT_EQ(ScreenText(Screen(" 1234567890", {1, 4}, {4})), " 1.234,567890");
    EXPECT_EQ(ScreenText(Screen("-1234567-12", {1})), "-1.234567-12");
}

TEST(DisplayLine, TrailingBlanksGoButAPointOnABlankStays) {
    EXPECT_EQ(ScreenText(Screen("  Error 0  ")), "  Error 0");
    EXPECT_EQ(ScreenText(Screen("           ")), "");
    EXPECT_EQ(ScreenText(DisplayModel{}), "");  // never written: every position blank
    EXPECT_EQ(ScreenText(Screen(" 5         ", {2})), " 5 .");
    EXPECT_EQ(ScreenText(Screen("   0     ", {})), "   0");
}

TEST(DisplayLine, ATailWithoutItsPointShowsNothing) {
    EXPECT_EQ(ScreenText(Screen(" 5", {}, {1})), " 5");
}

}  // namespace
}  // namespace oskel::cli
