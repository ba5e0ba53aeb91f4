/*
 * Checks JsonNumber's text for doubles and JsonReport's object built from a MachineState, a
 * DisplayModel and a list of messages. JsonReport is checked for key order, for the values each
 * state field turns into, and for its angle names. JsonNumber is checked for shortest text that
 * reads back exactly, with non-finite values as strings.
 */
#include "cli/json_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace oskel::cli {
namespace {

// -0.0 keeps its sign as "-0.0". Infinity and NaN become strings because JSON has no such numbers.
// 2^53 - 1 prints whole, while 2^53 switches to exponent form.
TEST(JsonNumber, ShortestRoundTripAndNamedNonFinite) {
    const std::pair<double, const char*> cases[] = {
        {5.0, "5"},
        {-3.0, "-3"},
        {0.0, "0"},
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2.5e-7, "2.5e-07"},
        {1e300, "1e+300"},
        {9007199254740991.0, "9007199254740991"},
        {9007199254740992.0, "9.007199254740992e+15"},
        {std::numeric_limits<double>::infinity(), "\"inf\""},
        {-std::numeric_limits<double>::infinity(), "\"-inf\""},
        {std::numeric_limits<double>::quiet_NaN(), "\"nan\""},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(JsonNumber(value).dump(), text) << value;
}

TEST(JsonNumber, EveryFiniteValueReadsBackExactly) {
    // Includes the largest double and the smallest subnormal.
    for (double value : {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-300, 1.7976931348623157e308, 4.9e-324, 123456.789}) {
        EXPECT_EQ(nlohmann::json::parse(JsonNumber(value).dump()).get<double>(), value);
    }
}

TEST(JsonReport, KeysInOrderWithTheStateTheyShow) {
    MachineState state;
    state.Registers = {1.5, 2, 3, 4};
    state.LastX = 0.25;
    state.Memory[MemI] = 12.7;
    state.Flags[3] = true;
    state.OperatingMode = ProgramMode;
    state.ProgramPointer = 2;
    state.Program = {"42 21 11", "1", "43 32"};
    state.ReturnStack = {7, 3};
    state.UserMode = true;
    state.Degs = false;
    state.Grads = true;
    state.DisplayMode = "SCI";
    state.DisplayDigits = 2;
    state.ProgramName = "sum.prg";
    DisplayModel screen;
    // Both Grad and Rad are lit, so both show among the annunciators below.
    screen.Lit.User = screen.Lit.Grad = screen.Lit.Rad = screen.Lit.Prgm = true;

    const auto report = JsonReport(state, screen, {"  Error 0  ", "Floating point overflow."});

    std::vector<std::string> keys;
    for (const auto& item : report.items()) keys.push_back(item.key());
    // Insertion order is kept, so the expected list also fixes the order of the report's keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"display", "x", "y", "z", "t", "lastx", "memory", "flags",
                                              "mode", "pointer", "program", "user", "angle", "format",
                                              "annunciators", "messages", "returnstack", "programname"}));
    EXPECT_EQ(report["x"], 1.5);
    EXPECT_EQ(report["t"], 4);
    EXPECT_EQ(report["lastx"], 0.25);
    ASSERT_EQ(report["memory"].size(), 21u);
    // Memory has 21 entries, and MemI is the last, index 20.
    EXPECT_EQ(report["memory"][20], 12.7);
    ASSERT_EQ(report["flags"].size(), 10u);
    EXPECT_EQ(report["flags"][3], true);
    EXPECT_EQ(report["flags"][2], false);
    // ProgramMode is reported as the number 1.
    EXPECT_EQ(report["mode"], 1);
    EXPECT_EQ(report["pointer"], 2);
    EXPECT_EQ(report["program"].dump(), R"(["42 21 11","1","43 32"])");
    EXPECT_EQ(report["user"], true);
    EXPECT_EQ(report["angle"], "GRAD");
    // The display mode and its digit count are joined with a blank.
    EXPECT_EQ(report["format"], "SCI 2");
    // Lit Grad shows as "G" and Rad as "RAD", in this order after USER.
    EXPECT_EQ(report["annunciators"].dump(), R"(["USER","G","RAD","PRGM"])");
    EXPECT_EQ(report["messages"].dump(), R"(["  Error 0  ","Floating point overflow."])");
    EXPECT_EQ(report["returnstack"].dump(), "[7,3]");
    EXPECT_EQ(report["programname"], "sum.prg");
}

TEST(JsonReport, AngleModes) {
    MachineState state;
    // A default MachineState reports DEG. With Degs off and Rads on it reports RAD.
    EXPECT_EQ(JsonReport(state, {}, {})["angle"], "DEG");
    state.Degs = false;
    state.Rads = true;
    EXPECT_EQ(JsonReport(state, {}, {})["angle"], "RAD");
}

}  // namespace
}  // namespace oskel::cli
