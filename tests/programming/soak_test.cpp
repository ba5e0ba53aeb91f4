// Long runs with flat memory. Minutes of work, so not run by ctest; run them with
//   oskel_programming_tests --gtest_also_run_disabled_tests --gtest_filter='Soak*'
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>

#include "program_fixture.h"

namespace oskel::testing {
namespace {

// The resident set of this process, in KiB, from /proc/self/status.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

// Growth a long run may show: the allocator's own bookkeeping, never a step's leftovers.
constexpr long MostGrowthKiB = 4096;

class Soak : public ProgramFixture {
protected:
    // Runs the program the keys start until it stops or `steps` have passed; the steps taken.
    std::uint64_t Run(std::initializer_list<int> keys, std::uint64_t steps) {
        for (int key : keys) Calc.Click(key);
        std::uint64_t taken = 0;
        while (Host.TimerEnabled() && taken < steps) taken += Host.RunUntilStopped(steps - taken);
        return taken;
    }
    void Report(const char* what, std::uint64_t steps, long start, long end, long most) {
        std::cout << what << ": " << steps << " steps, VmRSS " << start << " KiB at start, " << end
                  << " KiB at the end, at most " << most << " KiB\n";
    }
};

TEST_F(Soak, DISABLED_HundredMillionStepsOfALoop) {
    // LBL A, 1, +, GTO A: counts forever.
    SetProgram({"42 21 11", "1", "40", "22 11"});
    constexpr std::uint64_t total = 100'000'000;
    constexpr std::uint64_t sample = 10'000'000;
    Run({42, 11}, sample);  // the first samples include the program's start
    const long start = ResidentKiB();
    long most = start;
    for (std::uint64_t done = sample; done < total; done += sample) {
        ASSERT_EQ(Run({}, sample), sample) << "the loop stopped";
        most = std::max(most, ResidentKiB());
    }
    Report("loop", total, start, ResidentKiB(), most);
    EXPECT_LT(most - start, MostGrowthKiB);
    EXPECT_NEAR(X(), total / 3.0, 1.0) << "three steps a round: GTO goes on after the label";
}

TEST_F(Soak, DISABLED_CallsToTheReturnStackLimitAndBackAgainAndAgain) {
    SetProgram(RecursiveSumProgram);  // X + 1 levels deep, here the most there may be
    constexpr double levels = 999'999;
    constexpr int rounds = 10;
    long start = 0;
    long most = 0;
    std::uint64_t steps = 0;
    for (int round = 0; round < rounds; ++round) {
        Mutable().Registers[0] = levels;
        steps += Run({42, 12}, 1'000'000'000);
        ASSERT_FALSE(Host.TimerEnabled()) << "round " << round;
        ASSERT_EQ(X(), levels * (levels + 1) / 2) << "round " << round;
        ASSERT_TRUE(State().ReturnStack.empty());
        // The first round grows the return stack to its most; later rounds may not grow further.
        if (round == 0) start = most = ResidentKiB();
        most = std::max(most, ResidentKiB());
    }
    EXPECT_TRUE(Host.Messages.empty() || Host.Messages.back() != "  Error 5  ");
    Report("calls", steps, start, ResidentKiB(), most);
    EXPECT_LT(most - start, MostGrowthKiB);
}

}  // namespace
}  // namespace oskel::testing
