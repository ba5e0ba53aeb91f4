// The calculator's clock: waits as states, run ticks, and Advance that carries them out.
//
// Design note. The calculator never blocks and never runs events itself. A wait (an error
// message, the Running flash, SST's preview, PSE, CLEAR PREFIX) shows its text and records
// a PendingWait: its deadline and, by its Kind, what follows it. The operation that began
// it returns at once; the rest of the work is carried out by Advance once the host's clock
// reaches the deadline. We chose explicit continuation states over C++20 coroutines: the
// operations are plain member functions dispatched from a table, and a wait sits several
// calls deep (a key, its operation, Error); coroutines would have turned every operation on
// that path into a coroutine, while there are only seven things that can follow a wait.
// While a wait shows its text, refreshes of the display are held until it is over, so the
// display reads as it did when the wait ran inside the operation.
#include <utility>

#include "engine/calculator.h"

namespace oskel {

void Calculator::BeginWait(WaitKind kind, unsigned milliseconds, bool resumesRun) {
    // Waits follow each other; one begun while another is on comes after it.
    if (Wait.Kind != WaitKind::None) EndWait();
    Wait = {.Kind = kind, .Until = HostRef.TickCount() + milliseconds, .ResumesRun = resumesRun};
}

bool Calculator::WaitTakesKeys() const {
    return Wait.Kind == WaitKind::Message || WaitBelongsToRun();
}

bool Calculator::WaitBelongsToRun() const {
    return Wait.Kind == WaitKind::FlashShown || Wait.Kind == WaitKind::FlashBlank ||
           (Wait.Kind == WaitKind::Pause && Wait.ResumesRun);
}

void Calculator::EndWait() {
    const PendingWait ended = std::exchange(Wait, {});
    // A refresh held during the wait was asked for after what follows the wait.
    const bool displayHeld = std::exchange(DisplayHeld, false);
    switch (ended.Kind) {
        case WaitKind::None:
            return;
        case WaitKind::Message:
            Display();
            OperatingMode = RunMode;
            KeyBuffer.clear();
            EndOperation();
            break;
        case WaitKind::FlashShown:
            BlankAfterFlash();
            DisplayHeld = displayHeld;
            return;
        case WaitKind::FlashBlank:
            if (OperatingMode == Running && !StopRequested) CarryOutTickLines();
            break;
        case WaitKind::StepShown:
            break;
        case WaitKind::StepToCarry:
            CarryOutShownStep();
            break;
        case WaitKind::Pause:
            if (!ended.ResumesRun)
                EndOperation();
            else if (OperatingMode == Running)
                EnableTimer1(true);
            break;
        case WaitKind::Prefix:
            EndOperation();
            break;
    }
    if (Wait.Kind != WaitKind::None) {
        DisplayHeld = DisplayHeld || displayHeld;
        return;
    }
    if (const auto ending = std::exchange(PendingKeyEnd, std::nullopt))
        EndKey(*ending);
    else if (displayHeld || DisplayHeld)
        Display();
    PressDeferredKeys();
}

void Calculator::FinishWaits() {
    while (Wait.Kind != WaitKind::None) EndWait();
}

void Calculator::Advance(std::uint64_t now) {
    Guard([&] {
        for (;;) {
            if (Wait.Kind != WaitKind::None) {
                if (Wait.Until > now) return;
                EndWait();
            } else if (Timer1Enabled && NextTickAt <= now) {
                Timer1Timer();
            } else {
                return;
            }
        }
    });
}

std::optional<std::uint64_t> Calculator::NextDeadline() const {
    if (Wait.Kind != WaitKind::None) return Wait.Until;
    if (Timer1Enabled) return NextTickAt;
    return std::nullopt;
}

void Calculator::EnableTimer1(bool enabled) {
    // Switching on a timer that is on already keeps its next tick.
    if (enabled && (!Timer1Enabled || ArmedInterval != Timer1Interval))
        NextTickAt = HostRef.TickCount() + static_cast<std::uint64_t>(Timer1Interval);
    ArmedInterval = Timer1Interval;
    Timer1Enabled = enabled;
}

void Calculator::EndRun() {
    EnableTimer1(false);
    StopRequested = false;
    EndOperation();
    OperatingMode = RunMode;
    if (WaitBelongsToRun()) Wait = {};
}

}  // namespace oskel
