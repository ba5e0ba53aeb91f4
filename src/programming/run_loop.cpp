// The run loop: one program line per tick of the run timer; R/S, PSE, USER.
#include <exception>

#include "display/message_texts.h"
#include "engine/calculator.h"
#include "engine/scoped_value.h"
#include "functions/float_fault.h"

namespace oskel {

void Calculator::RunProg() {
    if (ProgramPointer < 0 || ProgramPointer > static_cast<int>(Program.size()) - 1) ProgramPointer = 0;
    Timer1Interval = ShowRunningMessage ? 250 : 10;
    StopRequested = false;
    EnableTimer1(true);
}

void Calculator::Timer1Timer() {
    if (TickInProgress) return;
    const ScopedValue tick(TickInProgress, true);
    OperatingMode = Running;
    HostRef.ProcessMessages();
    // A key handled just now may have ended this run, and may have started another.
    if (OperatingMode != Running) return;
    if (StopRequested) {
        EndRun();
        KeyBuffer.clear();  // the last line must not prefix the next key
        Display();
        return;
    }
    if (Program.empty()) {
        EnableTimer1(false);
        OperatingMode = RunMode;
        PrintRunEndOnTape();
        return;
    }
    if (ShowRunningMessage) {
        StdMsg(MessageText::Running);
        if (OperatingMode != Running || StopRequested) return;
    }
    if (ProgramPointer < 0 || ProgramPointer >= static_cast<int>(Program.size())) {
        StopRequested = true;  // ran past the last line: the next tick ends the run
        return;
    }
    const unsigned replacements = ProgramReplacements;
    try {
        ExecuteProgramLine();
    } catch (const std::exception& failure) {
        ++ProgramPointer;  // program mode then shows the failing step
        StopOnFault(FailureMessage(failure));
        return;
    }
    // A new program, loaded while the line waited, has ended the run and set the pointer.
    if (ProgramReplacements != replacements) return;
    ++ProgramPointer;
    if (!Timer1Enabled) {
        // The step ended the run (an error message, R/S, ON, a key pressed during a pause or a
        // message). A key may have chosen program mode: keep it, and show the moved pointer.
        if (OperatingMode == Running) OperatingMode = RunMode;
        Display();
    }
    UpdateFrmProg(false);
    HostRef.ProcessMessages();
}

void Calculator::ExecuteProgramLine() {
    KeyBuffer = Program[ProgramPointer];
    const ScopedValue line(LineInProgress, true);
    Execute(CheckValid(KeyBuffer));
}

void Calculator::StopOnFault(const std::string& message) {
    EndRun();
    KeyBuffer.clear();
    UpdateFrmProg(false);
    Display();
    ReportFailure(message);
}

void Calculator::RS() {
    if (OperatingMode == ProgramMode) return;
    const bool wasRunning = Timer1Enabled;
    EnableTimer1(false);
    StopRequested = true;
    EndOperation();
    KeyBuffer.clear();
    Display();
    OperatingMode = RunMode;
    if (!wasRunning) RunProg();
}

void Calculator::fPSE() {
    const bool wasRunning = Timer1Enabled;
    EnableTimer1(false);  // no step runs during the pause
    UpdateFrmProg(false);
    Display();
    Delay(1000);
    if (!wasRunning) {
        EndOperation();
    } else if (OperatingMode == Running) {
        // Unless a key pressed during the pause has ended the run.
        EnableTimer1(true);
    }
}

void Calculator::fUser() {
    UserMode = !UserMode;
}

void Calculator::ShowRunning1Click() {
    ShowRunningMessage = !ShowRunningMessage;
}

}  // namespace oskel
