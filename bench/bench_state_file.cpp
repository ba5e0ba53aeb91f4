// The state file: a save over a hand-edited file that repeats the [Program] section many
// times. Every copy is erased in one pass, so the time grows with the file, not its square.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "persistence/ini_file.h"

namespace {

using oskel::IniFile;

// N copies of a small [Program] section between the other sections of a state file.
std::string FileWithProgramSections(int copies) {
    std::string text = "[States]\nUser=0\n[Display]\nMode=FIX\nRadix=4\n";
    for (int i = 0; i < copies; ++i) text += "[Program]\nStep0=42 21 11\nStep1=1\n";
    text += "[Pointer]\nStep=0\n[Loaded]\nName=(none)\n";
    return text;
}

// What a save does with the file it read: the program section replaced, the whole text written.
void SaveOverRepeatedProgramSections(benchmark::State& state) {
    const std::string text = FileWithProgramSections(static_cast<int>(state.range(0)));
    const std::vector<IniFile::Entry> steps{{"Step0", "42 21 11"}, {"Step1", "45 0"}, {"Step2", "43 32"}};
    for (auto _ : state) {
        IniFile file(text);
        file.ReplaceSection("Program", steps);
        file.WriteInteger("Pointer", "Step", 1);
        benchmark::DoNotOptimize(file.Text().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(SaveOverRepeatedProgramSections)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
