#include "engine/keyboard.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace oskel {
namespace {

// Every place of the 4 × 10 grid belongs to exactly one key, and each key says where it is.
TEST(Keyboard, EveryPlaceOfTheGridHasItsKey) {
    std::set<std::pair<int, int>> places;
    for (const KeyDescription& key : Keyboard()) {
        for (int row = key.Row; row < key.Row + key.RowSpan; ++row) {
            EXPECT_TRUE(places.insert({row, key.Column}).second) << key.Keycode;
            EXPECT_EQ(KeyAt(row, key.Column), &key) << key.Keycode;
        }
        EXPECT_EQ(FindKey(key.Keycode), &key);
        EXPECT_FALSE(key.Face.empty());
    }
    EXPECT_EQ(places.size(), static_cast<std::size_t>(KeyboardRows * KeyboardColumns));
    EXPECT_EQ(KeyAt(-1, 0), nullptr);
    EXPECT_EQ(KeyAt(0, KeyboardColumns), nullptr);
}

// The keycode is the key's row and column, counted from 1 with column 10 as 0; the digit
// keys carry their digit instead.
TEST(Keyboard, KeycodesFollowRowAndColumn) {
    for (const KeyDescription& key : Keyboard()) {
        const bool digitKey = key.Face.size() == 1 && key.Face[0] >= '0' && key.Face[0] <= '9';
        if (digitKey) {
            EXPECT_EQ(key.Keycode, key.Face[0] - '0');
        } else if (key.Keycode != Keycode::Radix && key.Keycode != Keycode::SigmaPlus) {
            EXPECT_EQ(key.Keycode, 10 * (key.Row + 1) + (key.Column + 1) % 10) << key.Face;
        }
    }
    EXPECT_EQ(KeyAt(3, 5)->Keycode, Keycode::Enter);  // ENTER reaches down into row 4
    EXPECT_EQ(KeyAt(3, 7)->Keycode, Keycode::Radix);
    EXPECT_EQ(KeyAt(3, 8)->Keycode, Keycode::SigmaPlus);
}

TEST(Keyboard, KeycodesOfNoKey) {
    for (int keycode : {-1, 17, 19, 27, 37, 46, 47, 50, 99}) EXPECT_FALSE(IsKeycode(keycode)) << keycode;
}

}  // namespace
}  // namespace oskel
