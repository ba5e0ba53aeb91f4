#include "engine/calculator.h"

#include "display/message_texts.h"

namespace oskel {

Calculator::Calculator(Host& host) : HostRef(host) {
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
    GetPrevState();
}

void Calculator::EnableTimer1(bool enabled) {
    Timer1Enabled = enabled;
    HostRef.SetRunTimer(enabled, Timer1Interval, [this] { Guard([this] { Timer1Timer(); }); });
}

void Calculator::EndRun() {
    EnableTimer1(false);
    StopRequested = false;
    EndOperation();
    OperatingMode = RunMode;
}

}  // namespace oskel
