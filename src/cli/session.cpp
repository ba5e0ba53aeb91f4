/*
 * Runs one calculator on a CliHost for the command line. Start prepares it, Press clicks one key
 * at a time, and Finish writes the files; calls go Start, then Press as often as needed, then
 * Finish. A program run moves on in slices of at most StepsBetweenInterruptChecks steps, so
 * Ctrl-C, SIGTERM and SIGHUP are noticed between slices. InterruptsTaken counts the Ctrl-C presses
 * already dealt with, measured against the process-wide InterruptCount, and Ended records that a
 * signal has closed the session.
 */
#include "cli/session.h"

#include <algorithm>
#include <csignal>
#include <iostream>

#include "cli/interrupt.h"
#include "cli/json_report.h"
#include "cli/state_folder_claim.h"
#include "display/outside_text.h"
#include "display/screen_text.h"
#include "persistence/state_file.h"

namespace oskel::cli {

// InterruptsTaken starts from the count so far, so a Ctrl-C pressed before the session does not
// end it.
CliSession::CliSession(const CliOptions& options) : Options(options), InterruptsTaken(InterruptCount()) {
    Host.OnMessageBox = [this](const std::string& text) {
        std::cerr << ShownMessage(text);
        // The message of a state file that could not be written has no room for the reason.
        if (text.starts_with(UnableToWriteText) && Calc->LastFileError())
            std::cerr << " (" << Calc->LastFileError().message() << ')';
        std::cerr << '\n';
    };
    if (options.Tape) Host.OnTapeLine = [](const std::string& line) { std::cerr << line << '\n'; };
}

bool CliSession::Start() {
    // Set ahead of FormShow, the start-up step that reads the state file.
    Calc->SetSystemDecimalSeparator(Options.DecimalSeparator);
    // Start-up reads the state file; without a state directory it takes the start values.
    if (Options.StateDirectory) {
        // The lock is taken before the state directory is set, so a folder held by another
        // calculator is never read.
        if (!ClaimStateFolder(*Options.StateDirectory, FolderLock, std::cerr)) return false;
        Calc->SetStateDirectory(*Options.StateDirectory);
    }
    Calc->FormShow();
    // Applied after FormShow, so a mark given on the command line overrides the one read from the
    // state file.
    if (Options.RadixMark == ',') Calc->RadixmarkComma1Click();
    if (Options.RadixMark == '.') Calc->RadixMarkDot1Click();
    if (Options.LoadFile && !Calc->LoadProgram(*Options.LoadFile)) return false;
    // The program file is loaded before the listing, and a failure in either makes Start return
    // false.
    return !Options.ImportFile || Calc->ImportListing(*Options.ImportFile);
}

namespace {

// A Ctrl-C is seen after at most this many steps of a run.
constexpr std::uint64_t StepsBetweenInterruptChecks = 1000;

}  // namespace

void CliSession::Press(int keycode) {
    if (Closed()) return;
    // Cleared for each key, so RunInterrupted tells only about the run this key started.
    InterruptedRun = false;
    Calc->Click(keycode);
    RunToEnd();
}

void CliSession::RunToEnd() {
    std::uint64_t steps = 0;
    // Runs while the host's timer keeps a program running and the step budget is not used up.
    while (Host.TimerEnabled() && steps < Options.MaxSteps) {
        if (const int signalNumber = TerminationSignal()) {
            StopRun(std::string("Program stopped (") + (signalNumber == SIGHUP ? "SIGHUP" : "SIGTERM") + ')');
            Ended = true;
            return;
        }
        if (InterruptPending()) {
            ++InterruptsTaken;
            InterruptedRun = true;
            StopRun("Program stopped (Ctrl-C)");
            // A second Ctrl-C that came meanwhile ends the session as well.
            EndOnInterrupt();
            return;
        }
        // Each slice asks for at most the steps left: with --max-steps 2500, a long run goes in
        // slices of 1000, 1000 and 500.
        steps += Host.RunUntilStopped(std::min(StepsBetweenInterruptChecks, Options.MaxSteps - steps));
    }
    // A program still running after the loop has used up the whole step budget.
    if (Host.TimerEnabled())
        StopRun("Program stopped after " + std::to_string(Options.MaxSteps) + " steps (--max-steps)");
}

bool CliSession::InterruptPending() const {
    return InterruptCount() > InterruptsTaken;
}

bool CliSession::EndOnInterrupt() {
    if (TerminationSignal() != 0) Ended = true;
    if (InterruptPending()) {
        // Takes every pending Ctrl-C at once, so several quick presses end the session only once.
        InterruptsTaken = InterruptCount();
        Ended = true;
    }
    return Closed();
}

void CliSession::StopRun(const std::string& notice) {
    Calc->StopRun();
    // The notice goes into Messages for the JSON report as well as to standard error.
    Host.Messages.push_back(notice);
    std::cerr << notice << '\n';
}

void CliSession::ReportDisplayMessages(std::function<void(const std::string&)> report) {
    // The text the host passes is ignored; the whole display line is reported in its place.
    Host.OnDisplayMessage = [this, report = std::move(report)](const std::string&) { report(DisplayLine()); };
}

bool CliSession::Finish() {
    bool written = true;
    // Each write runs even after an earlier one failed, because the call comes before "&&
    // written"; written only keeps any failure.
    if (Options.SaveFile) written = Calc->SaveProgram(*Options.SaveFile) && written;
    if (Options.ExportsToStandardOutput())
        std::cout << Calc->ListingText();
    else if (Options.ExportFile)
        written = Calc->ExportListing(*Options.ExportFile) && written;
    // The tape's failures leave the state file written, but are failures all the same.
    if (Options.StateDirectory) written = Calc->SaveOskel() && !Calc->LastFileError() && written;
    return written;
}

std::string CliSession::DisplayLine() const {
    return ScreenText(Calc->Screen());
}

nlohmann::ordered_json CliSession::Report() const {
    return JsonReport(Calc->State(), Calc->Screen(), Host.Messages);
}

}  // namespace oskel::cli
