// Program files full of rubbish load and run to a step bound without harm.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "program_fixture.h"

namespace oskel::testing {
namespace {

namespace fs = std::filesystem;

// Every keycode of the keyboard, and a few that no key has.
constexpr int KeyCodes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 20, 21, 22,
                            23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 36, 40, 42, 43, 44, 45, 48, 49, 47, 99};

class RandomProgramsTest : public ProgramFixture {
protected:
    RandomProgramsTest()
        : Path(fs::temp_directory_path() / ("oskel-random-" + std::to_string(::getpid()) + ".prg")) {}
    ~RandomProgramsTest() override {
        std::error_code ignored;
        fs::remove(Path, ignored);
    }

    void WriteFile(const std::string& bytes) { std::ofstream(Path, std::ios::binary) << bytes; }

    std::string RandomKeycodeLines(std::mt19937& random, int lineCount) {
        std::uniform_int_distribution<std::size_t> key(0, std::size(KeyCodes) - 1);
        std::uniform_int_distribution<int> length(1, 3);
        std::string text;
        for (int line = 0; line < lineCount; ++line) {
            for (int n = length(random); n > 0; --n)
                text += std::to_string(KeyCodes[key(random)]) + (n > 1 ? " " : "");
            text += "\r\n";
        }
        return text;
    }

    // Loads the file and runs it from the top for about `ticks` ticks, starting it again
    // with R/S whenever it stops, then stops it.
    void LoadAndRun(std::uint64_t ticks) {
        ASSERT_TRUE(Calc.LoadProgram(Path.string()));
        Mutable().ProgramPointer = 0;
        std::uint64_t total = 0;
        for (int start = 0; total < ticks && start < 1000; ++start) {
            Mutable().OperatingMode = RunMode;  // a line may have switched to program mode
            Calc.Click(31);
            total += Host.RunUntilStopped(ticks - total);
        }
        if (Host.TimerEnabled()) Calc.Click(31);
        Host.RunUntilStopped(10);
        EXPECT_FALSE(Host.TimerEnabled());
        EXPECT_GE(Pointer(), -1);
        EXPECT_LE(Pointer(), static_cast<int>(Program().size()) + 1);
    }

    fs::path Path;
};

TEST_F(RandomProgramsTest, RandomBytes) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> byte(1, 255);  // a file with a NUL is refused
        std::string bytes(4096, '\0');
        for (char& c : bytes) c = static_cast<char>(byte(random));
        WriteFile(bytes);
        LoadAndRun(20'000);
    }
}

TEST_F(RandomProgramsTest, HugeLines) {
    WriteFile(std::string(1'000'000, '1') + "\r\n" + std::string(500'000, ' ') + "\n42 21 11 " +
              std::string(100'000, '9') + "\r\n22 " + std::string(100'000, '1'));
    LoadAndRun(100);
    EXPECT_EQ(Program().size(), 4u);
}

TEST_F(RandomProgramsTest, RandomKeycodeLines) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::mt19937 random(seed);
        WriteFile(RandomKeycodeLines(random, 2'000));
        LoadAndRun(20'000);
    }
}

TEST_F(RandomProgramsTest, MillionsOfLines) {
    std::mt19937 random(7);
    WriteFile(RandomKeycodeLines(random, 2'000'000));
    LoadAndRun(20'000);
    EXPECT_EQ(Program().size(), 2'000'000u);
}

}  // namespace
}  // namespace oskel::testing
