#pragma once

#include <cstdint>
#include <string>

#include "engine/clock_driven.h"

namespace oskel {

// What the calculator needs from its surroundings. The desktop window implements it with
// its event loop and one timer; HeadlessHost with a virtual clock.
//
// The calculator never blocks and never runs events itself: each input (a key, a menu
// command, Advance) returns at once. What it waits for is a deadline (ClockDriven); after
// every input it tells the host (Settled) so that the host can arm its timer for the next one.
// Everything happens on one thread.
class Host {
public:
    virtual ~Host() = default;

    // The calculator this host drives; it attaches itself when it is made.
    void Attach(ClockDriven& core) { Core = &core; }

    // Milliseconds since some fixed moment: the clock of every deadline.
    virtual std::uint64_t TickCount() = 0;
    // Microseconds since some fixed moment: seeds the random generator and measures a tick
    // at full speed.
    virtual std::uint64_t PerformanceCounter() = 0;

    // The calculator has handled an input or an Advance: its next deadline may have changed.
    virtual void Settled() = 0;

    // A failure in a message box, e.g. "Floating point overflow." or "Undeclared function -2"
    // (the calculator tells nothing else this way). It must not block: the calculator goes on
    // once it is asked for; the host keeps input from it until closed.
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
    // The state file was written (with the tape) or removed (Reinit).
    virtual void StateFileChanged() {}

    // ON: close the application (saving the state), or hide it to the notification area.
    virtual void CloseApplication() = 0;
    virtual void HideApplication() = 0;

    // Plain text onto the system clipboard.
    virtual void SetClipboardText(const std::string& text) = 0;

protected:
    ClockDriven* Core = nullptr;
};

}  // namespace oskel
