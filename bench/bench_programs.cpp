// Programs: steps per second of the headless run loop, and program files of 100,000 lines.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "engine/state_access.h"
#include "workloads.h"

namespace {

using oskel::bench::Machine;

// Shared by the run-once program, the program files and the size check after loading.
constexpr int LargeProgramLines = 100'000;

void LoopProgramSteps(benchmark::State& state) {
    Machine machine;
    // The program is put in directly through StateAccess, so no key entry is timed; R/S then
    // starts it.
    oskel::StateAccess::Of(machine.calculator).Program = oskel::bench::EndlessLoopProgram();
    machine.Press({31});  // R/S
    constexpr std::uint64_t StepsPerBatch = 10'000;
    std::uint64_t steps = 0;
    // Each batch runs at most 10,000 steps, and RunUntilStopped's returned step count is summed
    // for the rate.
    for (auto _ : state) steps += machine.host.RunUntilStopped(StepsPerBatch);
    // The loop never ends, so a timer that is off afterwards means the run stopped and the rate
    // would mislead.
    if (!machine.host.TimerEnabled()) state.SkipWithError("the loop ended");
    // kIsRate divides the total by the elapsed time, giving steps per second.
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(LoopProgramSteps)->Unit(benchmark::kMillisecond);

// LBL A followed by 1, + pairs and RTN: a program of 100,000 lines run once from end to end.
std::vector<std::string> LargeProgram() {
    std::vector<std::string> lines{"42 21 11"};
    // Starting from 1 line and adding pairs, the size goes 1, 3, …, 99,999 and stops there; RTN
    // brings it to exactly 100,000.
    while (lines.size() < LargeProgramLines - 1) {
        lines.emplace_back("1");
        lines.emplace_back("40");
    }
    lines.emplace_back("43 32");
    return lines;
}

void RunLargeProgram(benchmark::State& state) {
    Machine machine;
    oskel::StateAccess::Of(machine.calculator).Program = LargeProgram();
    std::uint64_t steps = 0;
    for (auto _ : state) {
        machine.Press({42, 11});  // f A
        // The 1,000,000-step limit is only a ceiling; each iteration is one pass from f A until
        // the run stops.
        steps += machine.host.RunUntilStopped(10 * LargeProgramLines);
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(RunLargeProgram)->Unit(benchmark::kMillisecond);

// A program file of 100,000 lines of assorted instructions in a fresh folder.
class LargeProgramFile {
public:
    LargeProgramFile()
        : Folder(std::filesystem::temp_directory_path() / ("oskel-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(Folder);
    }
    ~LargeProgramFile() {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }
    std::string Path() const { return (Folder / "large.prg").string(); }

    static std::vector<std::string> Lines() {
        constexpr std::array<const char*, 8> Instructions{"42 21 11", "45 48 3", "1",    "40",
                                                          "43 6 7",   "32 12",   "42 6", "43 32"};
        std::vector<std::string> lines;
        lines.reserve(LargeProgramLines);
        // Line i takes Instructions[i % 8], so the 8 instructions repeat 12,500 times.
        for (int i = 0; i < LargeProgramLines; ++i) lines.emplace_back(Instructions[i % Instructions.size()]);
        return lines;
    }

private:
    std::filesystem::path Folder;
};

void SaveLargeProgram(benchmark::State& state) {
    const LargeProgramFile file;
    Machine machine;
    oskel::StateAccess::Of(machine.calculator).Program = LargeProgramFile::Lines();
    for (auto _ : state) {
        // Every iteration writes over the same file.
        if (!machine.calculator.SaveProgram(file.Path())) state.SkipWithError("the save failed");
    }
}
BENCHMARK(SaveLargeProgram)->Unit(benchmark::kMillisecond);

void LoadLargeProgram(benchmark::State& state) {
    const LargeProgramFile file;
    Machine machine;
    oskel::StateAccess::Of(machine.calculator).Program = LargeProgramFile::Lines();
    // One save before the loop gives the loads a full file; its result goes unchecked, so a failed
    // save shows up as a failed load.
    machine.calculator.SaveProgram(file.Path());
    for (auto _ : state) {
        if (!machine.calculator.LoadProgram(file.Path())) state.SkipWithError("the load failed");
    }
    // After the loop, confirms the last load kept all 100,000 lines.
    if (machine.calculator.State().Program.size() != LargeProgramLines) state.SkipWithError("lines lost");
}
BENCHMARK(LoadLargeProgram)->Unit(benchmark::kMillisecond);

}  // namespace
