// Whole programs from files, keyed and run as a user would.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iomanip>

#include "program_fixture.h"

namespace oskel::testing {
namespace {

// Resolves a program file name against the directory named by OSKEL_TEST_DATA_DIR.
std::string DataFile(const char* name) {
    return (std::filesystem::path(OSKEL_TEST_DATA_DIR) / name).string();
}

// The same iteration in double arithmetic, step by step as the program does it.
double NewtonSquareRoot(double a) {
    // Starts at x = a and repeats x = (x + a/x) / 2 until a step leaves x unchanged; for a = 4 the
    // values are 4, 2.5, 2.05 and so on toward 2.
    for (double x = a;;) {
        const double quotient = a / x;
        const double sum = x + quotient;
        const double next = sum / 2;
        if (next == x) return x;
        x = next;
    }
}

class ProgramsTest : public ProgramFixture {
protected:
    void Load(const char* name) {
        // A failed load ends the test, reporting the host's last message as the reason.
        ASSERT_TRUE(Calc.LoadProgram(DataFile(name))) << Host.Messages.back();
        EXPECT_EQ(State().ProgramName, name);
    }
    // A finished run is back in run mode with its timer off and no pending returns, and no message
    // it showed contains "Error".
    void ExpectFinished() {
        EXPECT_EQ(State().OperatingMode, RunMode);
        EXPECT_FALSE(Host.TimerEnabled());
        EXPECT_TRUE(State().ReturnStack.empty());
        for (const std::string& message : Host.Messages) EXPECT_EQ(message.find("Error"), std::string::npos);
    }
};

TEST_F(ProgramsTest, SumsOneToOneThousandWithIsg) {
    Load("sum_to_1000.prg");
    Keys({"42 11"});
    EXPECT_EQ(X(), 500500);
    EXPECT_EQ(State().Memory[MemI], 1000.999);
    ExpectFinished();
}

TEST_F(ProgramsTest, RecursiveSubroutineSumsDownToZero) {
    Load("recursive_sum.prg");
    Keys({"1", "0", "0", "42 12"});
    EXPECT_EQ(X(), 5050);
    EXPECT_EQ(State().Memory[MemI], 0);
    ExpectFinished();
}

TEST_F(ProgramsTest, NewtonIterationFindsSquareRoots) {
    Load("newton_sqrt.prg");
    Keys({"1", "4", "4", "42 13"});
    EXPECT_EQ(X(), 12);
    ExpectFinished();
    for (const char* digit : {"2", "3", "7"}) {
        Keys({digit, "42 13"});
        const double a = std::stod(digit);
        // The program must match the double iteration bit for bit, with 17 digits printed on
        // failure, and lie within 4e-16 relative of std::sqrt.
        EXPECT_EQ(X(), NewtonSquareRoot(a)) << std::setprecision(17) << X();
        EXPECT_NEAR(X(), std::sqrt(a), 4e-16 * std::sqrt(a));
        ExpectFinished();
    }
}

TEST_F(ProgramsTest, FlagChoosesBetweenSumAndSumOfSquares) {
    Load("flags_and_registers.prg");
    Keys({"42 14"});
    EXPECT_EQ(X(), 15);
    // With the flag clear, R1 to R5 hold 1 to 5 and X their sum 15; after "43 4 0" the same run
    // gives the sum of squares 1 + 4 + 9 + 16 + 25 = 55.
    for (int index = 1; index <= 5; ++index) EXPECT_EQ(State().Memory[index], index);
    Keys({"43 4 0", "42 14"});
    EXPECT_EQ(X(), 55);
    ExpectFinished();
}

}  // namespace
}  // namespace oskel::testing
