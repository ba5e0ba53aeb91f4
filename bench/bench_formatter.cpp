/*
 * Times the display formatter and the general number text with Google Benchmark. Each benchmark
 * cycles through a fixed list of inputs with a wrapping index, one input per iteration, and counts
 * one item per iteration. A single TRDisplay is reused, so each iteration times a fresh Assign
 * followed by OutputString.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "display/number_text.h"
#include "display/trdisplay.h"

namespace {

using oskel::TFormats;
using oskel::TRDisplay;

// Numbers as a display refresh hands them over: the 15-digit text of X.
const std::array<std::string, 8> Inputs{
    "5", "1234.5678", "-0.5", "0.00009", "12345678901", "3.14159265358979", "-45678.9", "1.5E120",
};

// What a number being keyed looks like.
const std::array<std::string, 4> EntryTexts{"1", "1234567", "-1234.5", "0.000013"};

// Shared body of the three format benchmarks, with RadixLength held at 4 so only the format
// differs; with 8 inputs, the ninth iteration starts again at "5".
void Format(benchmark::State& state, TFormats format) {
    TRDisplay formatter;
    std::size_t i = 0;
    for (auto _ : state) {
        formatter.Assign({.RadixLength = 4, .Format = format, .Input = Inputs[i]});
        // Handing the data pointer to DoNotOptimize keeps the formatted text from being optimised
        // away.
        benchmark::DoNotOptimize(formatter.OutputString().data());
        i = (i + 1) % Inputs.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void FormatFix(benchmark::State& state) {
    Format(state, TFormats::rfFIX);
}
void FormatSci(benchmark::State& state) {
    Format(state, TFormats::rfSCI);
}
void FormatEng(benchmark::State& state) {
    Format(state, TFormats::rfENG);
}
BENCHMARK(FormatFix);
BENCHMARK(FormatSci);
BENCHMARK(FormatEng);

void FormatEditing(benchmark::State& state) {
    TRDisplay formatter;
    std::size_t i = 0;
    for (auto _ : state) {
        // Only Editing and Input are set, so this times the entry path with the other fields at
        // their defaults.
        formatter.Assign({.Editing = true, .Input = EntryTexts[i]});
        benchmark::DoNotOptimize(formatter.OutputString().data());
        i = (i + 1) % EntryTexts.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FormatEditing);

// The text of X that every refresh makes before formatting it.
void GeneralText(benchmark::State& state) {
    constexpr std::array<double, 6> Values{5, 1234.5678, -0.5, 1.0 / 3, 6.02214076E23, 1E-5};
    std::size_t i = 0;
    for (auto _ : state) {
        // 15 digits and a '.' separator, as in the formatter inputs above.
        benchmark::DoNotOptimize(oskel::GeneralNumberText(Values[i], 15, '.').data());
        i = (i + 1) % Values.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GeneralText);

}  // namespace
