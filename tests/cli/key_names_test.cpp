/*
 * Checks how typed words become keycodes: KeycodeFromText accepts numbers, names, faces and
 * aliases, and UnknownKeyMessage explains a refusal. It also checks the help text KeyNamesHelp
 * lists, and how SplitKeyText cuts input into words. ResolveKeys then turns the words into keys
 * for all of them or for none.
 */
#include "cli/key_names.h"

#include <gtest/gtest.h>

#include <set>

#include "cli/key_input.h"
#include "display/key_vocabulary.h"
#include "engine/keyboard.h"

namespace oskel::cli {
namespace {

// Each keyboard key appears once, and both its KeyName and its Face resolve back to its keycode.
TEST(KeyNames, EveryKeyOfTheKeyboardOnceWithEveryNameResolving) {
    std::set<int> keycodes;
    for (const KeyDescription& key : Keyboard()) {
        EXPECT_TRUE(keycodes.insert(key.Keycode).second) << key.Keycode;
        EXPECT_EQ(KeycodeFromText(KeyName(key.Keycode)), key.Keycode) << KeyName(key.Keycode);
        EXPECT_EQ(KeycodeFromText(key.Face), key.Keycode) << key.Face;
    }
    // The 39 keycodes of the keyboard, row by row.
    const std::set<int> keyboard = {11, 12, 13, 14, 15, 16, 7,  8,  9,  10, 21, 22, 23,
                                    24, 25, 26, 4,  5,  6,  20, 31, 32, 33, 34, 35, 36,
                                    1,  2,  3,  30, 41, 42, 43, 44, 45, 0,  48, 49, 40};
    EXPECT_EQ(keycodes, keyboard);
}

TEST(KeyNames, KeycodesNamesAndTheirCase) {
    const std::pair<const char*, int> cases[] = {
        {"36", 36}, {"0", 0},    {"07", 7},   {"48", 48},   {"enter", 36},  {"Enter", 36}, {"F", 42},
        {"f", 42},  {"g", 43},   {"r/s", 31}, {"x<>y", 34}, {"←", 35},      {"-", 30},     {"−", 30},
        {"*", 20},  {"mul", 20}, {".", 48},   {",", 48},    {"sigma+", 49}, {"Σ+", 49},    {"1/x", 15},
        {"A", 11},  {"b", 12},   {"C", 13},   {"d", 14},    {"E", 15},      {"SWAP", 34},  {"<-", 35},
    };
    for (const auto& [text, keycode] : cases) EXPECT_EQ(KeycodeFromText(text), keycode) << text;
}

TEST(KeyNames, TextsThatAreNoKey) {
    // Valid-looking numbers that are not keys, overflowing digits, and names longer or shorter
    // than a key's are all refused.
    for (const char* text : {"17", "19", "46", "47", "50", "99", "100", "-1", "1.5", "", "ENTERX", "FOO", "=",
                             "99999999999999999999999", "F1", "LBL", "x²", "AB"}) {
        EXPECT_FALSE(KeycodeFromText(text)) << text;
    }
    // A word of digits is reported as no keycode. Any other word is quoted.
    EXPECT_EQ(UnknownKeyMessage("17"), "17 is no keycode (see --help for the keys)");
    EXPECT_EQ(UnknownKeyMessage("FOO"), "unknown key \"FOO\" (see --help for the keys)");
}

// A word of any length shows with its first 40 bytes, never cutting a UTF-8 character.
TEST(KeyNames, ALongWordIsShownCut) {
    EXPECT_EQ(UnknownKeyMessage(std::string(1'000'000, 'x')),
              "unknown key \"" + std::string(40, 'x') + "…\" (see --help for the keys)");
    // The first ÷ takes bytes 40 and 41, so the cut falls back to 39 bytes rather than split it.
    // Exactly 40 bytes are shown whole, with no ellipsis.
    EXPECT_EQ(UnknownKeyMessage(std::string(39, 'x') + "÷÷"),
              "unknown key \"" + std::string(39, 'x') + "…\" (see --help for the keys)");
    EXPECT_EQ(UnknownKeyMessage(std::string(60, '9')),
              std::string(40, '9') + "… is no keycode (see --help for the keys)");
    EXPECT_EQ(UnknownKeyMessage(std::string(40, 'x')),
              "unknown key \"" + std::string(40, 'x') + "\" (see --help for the keys)");
}

TEST(KeyNames, HelpListsEveryKeyWithItsNameAndShiftedFunctions) {
    const std::string help = KeyNamesHelp();
    // Each line gives the keycode, the name, the f and g functions, then the aliases.
    for (const char* line : {"  36    ENTER      RAN#          LSTx          ENTER↑ ENT ENT↑\n",
                             "   7    7          FIX           DEG\n",
                             "  35    BACKSPACE  CLEAR PREFIX  CLx           ← BSP <-\n", "  42    f\n",
                             "  10    /          x≤y           x<0           ÷ DIV\n",
                             "  11    SQRT       A             x²            √x √\n",
                             "The letters A ... E name\nthe keys that carry those labels"}) {
        EXPECT_NE(help.find(line), std::string::npos) << line << help;
    }
}

TEST(KeyInput, WordsSeparatedByWhiteSpaceWithComments) {
    // Blanks, tabs and CR separate words. A '#' starts a comment up to the end of the line, even
    // right after a word as in "36#tight".
    EXPECT_EQ(SplitKeyText("2 ENTER\t3 +\r\n# a whole comment line\n  1/x # reciprocal\n\n36#tight\n"),
              (std::vector<std::string>{"2", "ENTER", "3", "+", "1/x", "36"}));
    EXPECT_TRUE(SplitKeyText("  # nothing\n").empty());
}

// A word without end (random bytes on the standard input) keeps only its start.
TEST(KeyInput, AnOverlongWordKeepsOnlyItsStart) {
    const std::vector<std::string> words = SplitKeyText(std::string(10'000'000, 'x') + " 1");
    ASSERT_EQ(words.size(), 2u);
    // Only KeyWords::MostKept bytes of the word are kept, and the next word is still read.
    EXPECT_EQ(words[0], std::string(KeyWords::MostKept, 'x'));
    EXPECT_EQ(words[1], "1");
    // What is kept of a long word is no key either, although it starts as one.
    for (const std::string& word : {std::string(200, '0') + "xyz", std::string(80, '0') + "36"})
        EXPECT_FALSE(ResolveKeys(SplitKeyText(word)).Error.empty()) << word;
}

TEST(KeyInput, ResolvesAllOrNothing) {
    const ResolvedKeys good = ResolveKeys({"2", "enter", "3", "+"});
    ASSERT_TRUE(good.Error.empty());
    ASSERT_EQ(good.Keys.size(), 4u);
    // Each key keeps the text it was typed as.
    EXPECT_EQ(good.Keys[1].Text, "enter");
    EXPECT_EQ(good.Keys[1].Keycode, 36);

    const ResolvedKeys bad = ResolveKeys({"2", "enter", "17", "FOO"});
    EXPECT_TRUE(bad.Keys.empty());
    // Any unknown word empties Keys, and the error names the first bad word, "17", not "FOO".
    EXPECT_EQ(bad.Error, "17 is no keycode (see --help for the keys)");
}

}  // namespace
}  // namespace oskel::cli
