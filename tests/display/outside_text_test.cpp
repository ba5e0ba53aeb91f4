// Texts from outside in messages: escaped so that they can only show, and cut by one rule.
#include "display/outside_text.h"

#include <gtest/gtest.h>

#include <string>

namespace oskel {
namespace {

struct Shown {
    std::string Text;
    std::string Expected;
};

TEST(OutsideText, ActingCharactersAndInvalidBytesShowEscaped) {
    const Shown cases[] = {
        {"plain.txt", "plain.txt"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},  // a terminal's colours
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},      // a terminal's title
        {"a\nb\rc\td", "a\\x0ab\\x0dc\\x09d"},           // no line of its own
        {std::string("a\0b", 3), "a\\x00b"},             // NUL
        {"\x7f", "\\x7f"},                               // DEL
        {"\xC2\x85", "\\u0085"},                         // C1 next line
        {"\xE2\x80\xAE"
         "SBG",
         "\\u202eSBG"},  // right-to-left override
        {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD", "\\u202a\\u202b\\u202c\\u202d"},
        {"\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "\\u2066\\u2067\\u2068\\u2069"},  // isolates
        {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "\\u200e\\u200f\\u061c"},                         // marks
        {"\xE2\x80\xA8", "\\u2028"},                   // line separator
        {"x\xFFy", "x\\xffy"},                         // a stray byte
        {"\xC3", "\\xc3"},                             // a cut character
        {"\xC0\xAF", "\\xc0\\xaf"},                    // an overlong "/"
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
        {"x\xE2\x87\x84y \xC3\xA9 \xF0\x9F\x98\x80",
         "x\xE2\x87\x84y \xC3\xA9 \xF0\x9F\x98\x80"},  // shown as is
        {"C:\\dir", "C:\\dir"},
    };
    for (const Shown& shown : cases) EXPECT_EQ(ShownOutsideText(shown.Text), shown.Expected) << shown.Text;
}

TEST(OutsideText, ALongTextIsCutAtACharacterAndMarked) {
    const std::string ellipsis = "\xE2\x80\xA6";
    const std::string exact(MostShownCharacters, 'a');
    EXPECT_EQ(ShownOutsideText(exact), exact);
    EXPECT_EQ(ShownOutsideText(exact + "b"), exact + ellipsis);

    // Characters are counted, not bytes: 300 letters of two bytes each are whole.
    std::string accents;
    for (std::size_t i = 0; i < MostShownCharacters; ++i) accents += "\xC3\xA9";
    EXPECT_EQ(ShownOutsideText(accents), accents);
    EXPECT_EQ(ShownOutsideText(accents + "\xC3\xA9"), accents + ellipsis);

    // An escape counts as what it shows and is never split.
    const std::string head(MostShownCharacters - 2, 'a');
    EXPECT_EQ(ShownOutsideText(head + "\x1b"), head + ellipsis);

    // A huge text costs only its head.
    EXPECT_EQ(ShownOutsideText(std::string(30'000'000, '\x1b')).size(),
              MostShownCharacters + ellipsis.size());
}

TEST(OutsideText, AMessageKeepsItsLineEndsAndIsNeverCut) {
    const std::string long_(2 * MostShownCharacters, 'a');
    EXPECT_EQ(ShownMessage("Cannot open\n" + long_ + "\x1b[2J\xE2\x80\xAE"),
              "Cannot open\n" + long_ + "\\x1b[2J\\u202e");
}

TEST(OutsideText, CharacterBoundaryNeverSplitsACharacter) {
    EXPECT_EQ(CharacterBoundary("abc", 5), 3u);
    EXPECT_EQ(CharacterBoundary("abc", 2), 2u);
    EXPECT_EQ(CharacterBoundary("a\xE2\x80\xA6z", 2), 1u);
    EXPECT_EQ(CharacterBoundary("a\xE2\x80\xA6z", 4), 4u);
}

}  // namespace
}  // namespace oskel
