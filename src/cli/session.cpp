#include "cli/session.h"

#include <iostream>

#include "cli/json_report.h"
#include "display/screen_text.h"

namespace oskel::cli {

CliSession::CliSession(const CliOptions& options) : Options(options) {
    Host.Attach(Calc);
    Host.OnMessageBox = [](const std::string& text) { std::cerr << text << '\n'; };
}

bool CliSession::Start() {
    Calc.SetSystemDecimalSeparator(Options.DecimalSeparator);
    // Start-up reads the state file; without a state directory it takes the start values.
    if (Options.StateDirectory) Calc.SetStateDirectory(*Options.StateDirectory);
    Calc.FormShow();
    if (Options.RadixMark) {
        Calc.State().RadixMark = *Options.RadixMark;
        Calc.State().GroupMark = *Options.RadixMark == '.' ? ',' : '.';
    }
    Calc.Display();
    return !Options.LoadFile || Calc.LoadProgram(*Options.LoadFile);
}

void CliSession::Press(int keycode) {
    if (Closed()) return;
    Calc.Click(keycode);
    RunToEnd();
}

void CliSession::RunToEnd() {
    if (!Host.TimerEnabled()) return;
    Host.RunUntilStopped(Options.MaxSteps);
    if (Host.TimerEnabled()) StopRunAtBound();
}

void CliSession::StopRunAtBound() {
    // Stopped as a key press stops a run: the next tick sees the request and ends it.
    Calc.State().StopRequested = true;
    Host.RunUntilStopped(1);
    if (Host.TimerEnabled()) {
        Calc.EndRun();
        Calc.Display();
    }
    const std::string notice =
        "Program stopped after " + std::to_string(Options.MaxSteps) + " steps (--max-steps)";
    Host.Messages.push_back(notice);
    std::cerr << notice << '\n';
}

void CliSession::ReportDisplayMessages(std::function<void(const std::string&)> report) {
    Host.OnDisplayMessage = [this, report = std::move(report)](const std::string&) { report(DisplayLine()); };
}

bool CliSession::Finish() {
    bool written = true;
    if (Options.SaveFile) written = Calc.SaveProgram(*Options.SaveFile) && written;
    if (Options.StateDirectory) written = Calc.SaveOskel() && written;
    return written;
}

std::string CliSession::DisplayLine() const {
    return ScreenText(Calc.Screen());
}

nlohmann::ordered_json CliSession::Report() const {
    return JsonReport(Calc.State(), Calc.Screen(), Host.Messages);
}

}  // namespace oskel::cli
