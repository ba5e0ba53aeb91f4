// The run loop: one program line per tick of the run timer (or, at full speed, as many as
// fit in the tick); R/S, PSE, USER.
#include <exception>
#include <utility>

#include "display/message_texts.h"
#include "engine/calculator.h"
#include "engine/scoped_value.h"
#include "functions/float_fault.h"

namespace oskel {

namespace {
constexpr unsigned PauseMilliseconds = 1000;
// At full speed a tick carries out lines for this long, leaving the rest of its 10 ms for the
// window to paint and take keys. The clock is read every few lines: reading it costs more
// than a line, and even a slow line (a label searched in a long program) leaves it soon.
constexpr std::uint64_t FullSpeedTickMicroseconds = 8000;
constexpr unsigned LinesBetweenClockReadings = 64;
// A host whose counter stood still during a tick would still end the tick here; on a moving
// counter the time ends it first.
constexpr unsigned MostLinesPerTick = 1'000'000;
}  // namespace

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
        StdMsg(MessageText::Running);  // the lines follow the flash (CarryOutTickLines)
        return;
    }
    CarryOutTickLines();
}

// At full speed with the Running flash on, each flash is followed by a tick's worth of lines
// rather than one: the flash keeps its pace and the program still runs fast.
void Calculator::CarryOutTickLines() {
    if (!RunAtFullSpeed) return CarryOutTickLine();
    const std::uint64_t start = HostRef.PerformanceCounter();
    {
        const ScopedValue holding(HoldingProgramRefresh, true);
        for (unsigned lines = 1;; ++lines) {
            CarryOutTickLine();
            // A line that ended the run, began a wait (PSE, an error) or ran past the end
            // leaves the rest to the next tick or to the wait's end.
            if (!Timer1Enabled || Wait.Kind != WaitKind::None || StopRequested) break;
            if (lines == MostLinesPerTick) break;
            if (lines % LinesBetweenClockReadings == 0 &&
                HostRef.PerformanceCounter() - start >= FullSpeedTickMicroseconds)
                break;
        }
    }
    if (const auto held = std::exchange(HeldProgramRefresh, std::nullopt)) UpdateFrmProg(*held);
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

void Calculator::Runatfullspeed1Click() {
    RunAtFullSpeed = !RunAtFullSpeed;
}

}  // namespace oskel
