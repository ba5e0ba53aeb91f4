// The run loop: one program line per tick of the run timer; R/S, PSE, USER.
#include <exception>

#include "display/message_texts.h"
#include "engine/calculator.h"
#include "functions/float_fault.h"

namespace oskel {

namespace {
constexpr unsigned PauseMilliseconds = 1000;
}

void Calculator::RunProg() {
    if (ProgramPointer < 0 || ProgramPointer > static_cast<int>(Program.size()) - 1) ProgramPointer = 0;
    Timer1Interval = ShowRunningMessage ? 250 : 10;
    StopRequested = false;
    EnableTimer1(true);
}

void Calculator::Timer1Timer() {
    NextTickAt = HostRef.TickCount() + static_cast<std::uint64_t>(Timer1Interval);
    ++Ticks;
    OperatingMode = Running;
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
        StdMsg(MessageText::Running);  // the line follows the flash (CarryOutTickLine)
        return;
    }
    CarryOutTickLine();
}

void Calculator::CarryOutTickLine() {
    if (ProgramPointer < 0 || ProgramPointer >= static_cast<int>(Program.size())) {
        StopRequested = true;  // ran past the last line: the next tick ends the run
        return;
    }
    try {
        ExecuteProgramLine();
    } catch (const std::exception& failure) {
        ++ProgramPointer;  // program mode then shows the failing step
        StopOnFault(FailureMessage(failure));
        return;
    }
    ++ProgramPointer;
    if (!Timer1Enabled && !WaitBelongsToRun()) {
        // The step ended the run (an error message, R/S, ON). A menu command may have chosen
        // program mode: keep it, and show the moved pointer.
        if (OperatingMode == Running) OperatingMode = RunMode;
        Display();
    }
    UpdateFrmProg(false);
}

void Calculator::ExecuteProgramLine() {
    KeyBuffer = Program[ProgramPointer];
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
    // Then the operation ends, or the run goes on unless a key has ended it (EndWait).
    BeginWait(WaitKind::Pause, PauseMilliseconds, wasRunning);
}

void Calculator::fUser() {
    UserMode = !UserMode;
}

void Calculator::ShowRunning1Click() {
    ShowRunningMessage = !ShowRunningMessage;
}

}  // namespace oskel
