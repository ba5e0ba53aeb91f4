/*
 * Tests the label search helpers directly on a small program vector. FindLabel searches from a
 * start index, wraps to the top and gives -1 when nothing matches, and only its second pass
 * ignores letter case. FindLine needs an exact match, LabelLine builds a label step from a code,
 * and IndirectLabelCode turns an index register value into a label code.
 */
#include "programming/label_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace oskel {
namespace {

const std::vector<std::string> Program{"42 21 1", "22 1", "42 21 11", "1", "42 21 1", "43 32", "42 21 X"};

TEST(LabelSearchTest, PrefersTheFirstLabelFromTheStartingLine) {
    EXPECT_EQ(FindLabel(Program, "42 21 1", 0), 0);
    // Start 1 passes the LBL 1 at index 0 and finds the one at 4. Start 4 counts the line it
    // starts on.
    EXPECT_EQ(FindLabel(Program, "42 21 1", 1), 4);
    EXPECT_EQ(FindLabel(Program, "42 21 1", 4), 4);
}

TEST(LabelSearchTest, WrapsToTheTopWhenNothingFollows) {
    EXPECT_EQ(FindLabel(Program, "42 21 1", 5), 0);
    EXPECT_EQ(FindLabel(Program, "42 21 11", 3), 2);
    // A start of -1, the pointer a failed search leaves, still finds the label at index 2.
    EXPECT_EQ(FindLabel(Program, "42 21 11", -1), 2);
}

TEST(LabelSearchTest, SecondPassIgnoresLetterCase) {
    EXPECT_EQ(FindLabel(Program, "42 21 x", 0), 6);
    EXPECT_EQ(FindLine(Program, "42 21 x"), -1);
}

TEST(LabelSearchTest, MissingLabelGivesMinusOne) {
    EXPECT_EQ(FindLabel(Program, "42 21 12", 0), -1);
    EXPECT_EQ(FindLabel({}, "42 21 12", 0), -1);
    EXPECT_EQ(LabelLine("13"), "42 21 13");
}

TEST(LabelSearchTest, IndexRegisterNamesLabels) {
    const struct {
        double Index;
        const char* Code;
    } cases[] = {{0, "0"},   {0.99, "0"},  {-0.5, "0"},    {9.9, "9"},
                 {10, "11"}, {12.7, "13"}, {14.999, "15"}, {15, ""},
                 {-1, ""},   {1e300, ""},  {-1e300, ""},   {std::numeric_limits<double>::quiet_NaN(), ""}};
    // The fraction is dropped toward zero, so -0.5 and 0.99 give "0". 10 to 14.999 give codes 11
    // to 15, one more than the integer part. 15 and up, -1 and down, ±1e300 and NaN all give the
    // empty code.
    for (const auto& c : cases) EXPECT_EQ(IndirectLabelCode(c.Index), c.Code) << c.Index;
}

}  // namespace
}  // namespace oskel
