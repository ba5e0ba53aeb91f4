// A saved tape read back block by block: its line ends, and a bound on every line.
#include "display/tape_line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oskel {
namespace {

const std::string Cut = "\xE2\x80\xA6";

std::vector<std::string> ReadInBlocks(const std::vector<std::string>& blocks, std::size_t mostLines = 100) {
    TapeLineReader reader(mostLines);
    for (const std::string& block : blocks) reader.Read(block);
    const auto lines = std::move(reader).Finish();
    return {lines.begin(), lines.end()};
}

TEST(TapeLineReader, CrAndLfAndCrlfEachEndALineWhereverTheBlocksBreak) {
    struct Case {
        std::vector<std::string> Blocks;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {{"a\nb\n"}, {"a", "b"}},
        {{"a\rb\r"}, {"a", "b"}},
        {{"a\r\nb\r\n"}, {"a", "b"}},
        {{"a\r", "\nb"}, {"a", "b"}},  // CRLF across two blocks
        {{"a\n\rb"}, {"a", "", "b"}},  // LF CR: two line ends
        {{"a\r\rb"}, {"a", "", "b"}},
        {{"a\n\n"}, {"a", ""}},
        {{"no end"}, {"no end"}},
        {{"a", "b", "\n"}, {"ab"}},
        {{""}, {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ReadInBlocks(test.Blocks), test.Lines) << ::testing::PrintToString(test.Blocks);
    }
}

TEST(TapeLineReader, ALongLineKeepsItsHeadAndIsMarked) {
    const std::string full(TapeLineReader::MostLineBytes, 'x');
    EXPECT_EQ(ReadInBlocks({full + "\n"}), std::vector<std::string>{full});
    EXPECT_EQ(ReadInBlocks({full + "y\nnext"}), (std::vector<std::string>{full + Cut, "next"}));
    // Cut between characters, also when the line comes in pieces.
    std::string accents;
    while (accents.size() < 2 * TapeLineReader::MostLineBytes) accents += "\xC3\xA9";
    const std::vector<std::string> lines =
        ReadInBlocks({"x" + accents.substr(0, 101), accents.substr(101), "\n"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "x" + accents.substr(0, TapeLineReader::MostLineBytes - 2) + Cut);
}

TEST(TapeLineReader, KeepsTheNewestLines) {
    EXPECT_EQ(ReadInBlocks({"1\n2\n3\n4"}, 2), (std::vector<std::string>{"3", "4"}));
}

}  // namespace
}  // namespace oskel
