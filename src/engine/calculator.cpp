#include "engine/calculator.h"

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
    EntryInProgress = false;
    StackLiftEnabled = true;
    Program.clear();
    RandomSeed = static_cast<std::uint32_t>(HostRef.PerformanceCounter());
    ShowRunningMessage = false;
    dShow(std::string(11, ' '));
    GetPrevState();
}

void Calculator::EnableTimer1(bool enabled) {
    Timer1Enabled = enabled;
    HostRef.SetRunTimer(enabled, Timer1Interval, [this] { Timer1Timer(); });
}

void Calculator::EndRun() {
    EnableTimer1(false);
    StopRequested = false;
    EntryInProgress = false;
    StackLiftEnabled = true;
    OperatingMode = RunMode;
}

}  // namespace oskel
