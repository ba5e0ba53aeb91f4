// Bytes as keycode strings, one a line: each is decoded and, when valid, carried out, with
// a short run after it; the machine invariants must hold after each.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "engine/keystroke_decoder.h"
#include "functions/float_fault.h"
#include "fuzz_support.h"
#include "support/machine_invariants.h"

namespace {

using namespace oskel;

constexpr int TicksPerLine = 50;

void CarryOut(Calculator& calc, HeadlessHost& host, std::string_view line) {
    const int number = calc.CheckValid(line);
    // In program mode the key handler stores a line as a step; only the immediate
    // operations (SST, BST, P/R ...) are carried out there.
    if (number < 0 || (calc.State().OperatingMode == ProgramMode && !IsImmediateOperation(number))) return;
    try {
        calc.Execute(number);
    } catch (const FloatFault&) {
        // An unguarded operation's fault leaves Execute; the key handler shows it.
    }
    host.RunUntilStopped(TicksPerLine);
    host.Messages.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    HeadlessHost host;
    Calculator calc(host);
    calc.FormCreate("/s");
    if (!text.empty() && text.front() == ',') calc.SetSystemDecimalSeparator(',');
    calc.FormShow();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        CarryOut(calc, host, text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        fuzz::Require(invariants::SettingsViolation(calc.State()));
    }
    calc.StopRun();
    fuzz::Require(invariants::SettingsViolation(calc.State()));
    return 0;
}
