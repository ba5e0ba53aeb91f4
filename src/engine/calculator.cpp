/*
 * Builds the calculator behind the front ends' face, routes its formatter's output to the display,
 * and starts a session from a reset state.
 */
#include "engine/calculator.h"

#include <memory>

#include "display/message_texts.h"

namespace oskel {

std::unique_ptr<CalculatorFace> MakeCalculator(Host& host) {
    return std::make_unique<Calculator>(host);
}

Calculator::Calculator(Host& host) : HostRef(host) {
    HostRef.Attach(*this);
    // Every new output of the formatter is shown through dShow.
    RDisplay1.OnChange = [this](const TRDisplay& sender) { dShow(sender.OutputString()); };
}

void Calculator::SetSystemDecimalSeparator(char separator) {
    DecimalSeparator = separator;
    RDisplay1.SetSystemDecimalSeparator(separator);
}

void Calculator::FormShow() {
    OperatingMode = RunMode;
    EndOperation();
    Program.clear();
    RandomSeed = static_cast<std::uint32_t>(HostRef.PerformanceCounter());
    ShowRunningMessage = false;
    dShow(MessageText::Blank);
    // The state file is read after the reset above.
    GetPrevState();
}

}  // namespace oskel
