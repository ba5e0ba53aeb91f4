// Bytes as a program file: loaded, run for a while from its first step, saved, and loaded
// into a second calculator, which must hold the same program lines.
#include <cstddef>
#include <cstdint>

#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "fuzz_support.h"
#include "support/machine_invariants.h"

namespace {

using namespace oskel;

const fuzz::ScratchDirectory Scratch;
constexpr int RunStopKeycode = 31;
constexpr int RunTicks = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = (Scratch.Path / "input.prg").string();
    const std::string saved = (Scratch.Path / "saved.prg").string();
    fuzz::WriteBytes(input, data, size);

    HeadlessHost host;
    Calculator calc(host);
    calc.FormCreate("/s");
    calc.FormShow();
    if (!calc.LoadProgram(input)) return 0;
    const std::vector<std::string> loaded = calc.State().Program;
    calc.Click(RunStopKeycode);
    host.RunUntilStopped(RunTicks);
    calc.StopRun();
    fuzz::Require(invariants::SettingsViolation(calc.State()));
    if (calc.State().Program != loaded) fuzz::Fail("a run changed the program");
    if (!calc.SaveProgram(saved)) fuzz::Fail("the program could not be saved");

    HeadlessHost otherHost;
    Calculator other(otherHost);
    other.FormShow();
    if (!other.LoadProgram(saved)) fuzz::Fail("the saved program could not be loaded");
    if (other.State().Program != loaded) fuzz::Fail("the program read back differs");
    return 0;
}
