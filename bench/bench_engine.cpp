#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "workloads.h"

namespace {

using oskel::Calculator;
using oskel::HeadlessHost;

// A mix of what the key handler and the run loop hand the decoder.
constexpr std::array<std::string_view, 16> Sequences{
    "5",       " 40",    "42 21 11", "44 10 48 5", "43 22 25", " 44",   "26 5 3",   "42 7 4",
    "45 48 3", "43 4 7", "32 11",    "43 36",      "44 42 36", "42 22", "nonsense", "26 5 41",
};

void CheckValidDecodes(benchmark::State& state) {
    HeadlessHost host;
    Calculator calculator(host);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculator.CheckValid(Sequences[i]));
        i = (i + 1) % Sequences.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CheckValidDecodes);

// Number entry and arithmetic through the key handler, each key with its display refresh.
constexpr auto Keys = oskel::bench::ArithmeticKeys;

void KeyPresses(benchmark::State& state) {
    HeadlessHost host;
    Calculator calculator(host);
    calculator.FormShow();
    std::size_t i = 0;
    for (auto _ : state) {
        calculator.Click(Keys[i]);
        i = (i + 1) % Keys.size();
        if (host.Messages.size() > 1000) host.Messages.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KeyPresses);

}  // namespace
