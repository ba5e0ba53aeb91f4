// Key presses and program steps per second, timed by the steady clock alone, so that the same
// program runs natively, under qemu-user and under node. Prints one line per measure:
//   key_presses_per_second MEDIAN BEST
//   program_steps_per_second MEDIAN BEST
// of REPETITIONS (default 5) runs of about half a second each, after one to warm up; with a
// MEASURE (key_presses or program_steps), that one alone, as a profiler wants it.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/state_access.h"
#include "workloads.h"

namespace {

using Clock = std::chrono::steady_clock;
using oskel::bench::Machine;

constexpr auto RunTime = std::chrono::milliseconds(500);

// Calls work (which returns the items it did) until the run time is over; items per second.
double Rate(const std::function<std::uint64_t()>& work) {
    std::uint64_t items = 0;
    const Clock::time_point start = Clock::now();
    Clock::duration spent{};
    do {
        items += work();
        spent = Clock::now() - start;
    } while (spent < RunTime);
    return static_cast<double>(items) / std::chrono::duration<double>(spent).count();
}

double KeyPressRate() {
    Machine machine;
    return Rate([&] {
        for (const int key : oskel::bench::ArithmeticKeys) machine.calculator.Click(key);
        if (machine.host.Messages.size() > 1000) machine.host.Messages.clear();
        return std::uint64_t{oskel::bench::ArithmeticKeys.size()};
    });
}

double ProgramStepRate() {
    Machine machine;
    oskel::StateAccess::Of(machine.calculator).Program = oskel::bench::EndlessLoopProgram();
    machine.Press({31});  // R/S
    return Rate([&] { return machine.host.RunUntilStopped(10'000); });
}

void Report(std::string_view name, double (*measure)(), int repetitions) {
    // A first run unmeasured: a WebAssembly engine starts in a quick baseline code and puts
    // the optimised code in place as it finds the hot functions.
    measure();
    std::vector<double> rates;
    for (int i = 0; i < repetitions; ++i) rates.push_back(measure());
    std::sort(rates.begin(), rates.end());
    std::printf("%.*s %.0f %.0f\n", static_cast<int>(name.size()), name.data(), rates[rates.size() / 2],
                rates.back());
}

}  // namespace

int main(int argc, char** argv) {
    int repetitions = 5;
    const std::string_view only = argc > 2 ? argv[2] : "";
    if (argc > 1) {
        const std::string_view text = argv[1];
        if (std::from_chars(text.data(), text.data() + text.size(), repetitions).ec != std::errc() ||
            repetitions < 1 || argc > 3 || (argc > 2 && only != "key_presses" && only != "program_steps")) {
            std::fprintf(stderr, "usage: oskel_rates [REPETITIONS [key_presses|program_steps]]\n");
            return 2;
        }
    }
    if (only.empty() || only == "key_presses") Report("key_presses_per_second", KeyPressRate, repetitions);
    if (only.empty() || only == "program_steps")
        Report("program_steps_per_second", ProgramStepRate, repetitions);
    return 0;
}
