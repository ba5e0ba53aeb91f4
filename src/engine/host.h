#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace oskel {

// What the calculator needs from its surroundings. The desktop window implements it
// with the real event loop and timer; HeadlessHost with a virtual clock.
//
// The calculator is re-entrant through this interface, and a host must allow for it:
// - ProcessMessages and Delay run pending events, so a key press, a menu command or a
//   run-timer tick may call back into the calculator before they return.
// - Delay is a nested event loop: it returns once the time has passed, with events (and
//   repaints) running meanwhile and without spinning the processor.
// - CloseApplication may be asked for while a Delay or a program run is in progress; the
//   host closes once control is back in its own event loop, never from inside the call.
// - Everything happens on one thread.
class Host {
public:
    // The run timer's callback, handed over by the calculator with every SetRunTimer.
    using RunTimerTick = std::function<void()>;

    virtual ~Host() = default;

    // Lets pending events run: key presses, menu commands, run-timer ticks, repaints.
    virtual void ProcessMessages() = 0;
    // Waits the given time while pending events keep running (a nested event loop).
    virtual void Delay(unsigned milliseconds) = 0;
    // Milliseconds since some fixed moment.
    virtual std::uint64_t TickCount() = 0;
    // A high-resolution counter, used to seed the random generator.
    virtual std::uint64_t PerformanceCounter() = 0;

    // The run timer: while enabled, the host calls tick every interval. A tick that falls
    // due while the previous one still runs (inside its Delay) is skipped.
    virtual void SetRunTimer(bool enabled, int intervalMilliseconds, RunTimerTick tick) = 0;

    // A modal message box, e.g. "Floating point overflow." or "Undeclared function -2".
    virtual void ShowMessage(const std::string& text) = 0;
    // A text that the calculator shows on its display as a message (Error, StdMsg,
    // ShowProgStep, CLEAR PREFIX). The display itself is already written; this is a notice.
    virtual void MessageShown(const std::string& /*text*/) {}
    // The digits or annunciators changed and should be repainted.
    virtual void DisplayChanged() {}
    // The stack and register windows should show the current values.
    virtual void UpdateRegisterWindows() {}
    // The program memory window should refresh; full when program lines changed.
    virtual void UpdateFrmProg(bool /*full*/) {}
    // The three inspector windows are hidden and their menu checks cleared (Reinit).
    virtual void HideInspectorWindows() {}
    // The paper tape printed a line (its oldest line may have gone), or changed as a whole
    // (cleared, read at start).
    virtual void TapePrinted(const std::string& /*line*/) {}
    virtual void TapeReset() {}
    // The radix-mark menu items show which mark is in use.
    virtual void SetRadixMarkChecks(char /*radixMark*/) {}

    // ON: close the application (saving the state), or hide it to the notification area.
    virtual void CloseApplication() = 0;
    virtual void HideApplication() = 0;

    // Plain text onto the system clipboard.
    virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace oskel
