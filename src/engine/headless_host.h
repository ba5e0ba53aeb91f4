#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/host.h"

namespace oskel {

// A host without a window: time is virtual, so nothing ever sleeps. It moves its clock
// straight to the calculator's next deadline and calls Advance there, as the desktop host's
// timer does in real time. The waits an input begins (a message, a pause, a step preview)
// pass as soon as the input is handled, as a user watching would let them; a run's ticks
// are driven by the caller through RunUntilStopped. Events can be scheduled at a virtual
// time, which is how tests press keys during a run or while a message shows.
class HeadlessHost : public Host {
public:
    // Runs `action` once the clock reaches `atMilliseconds` (before what the calculator has
    // due at that moment, as a window system delivers input before timers).
    void Schedule(std::uint64_t atMilliseconds, std::function<void()> action);
    // Drives the run until it stops or `maxTicks` ticks have run, letting the last tick's
    // waits end. Returns the number of ticks that ran.
    std::uint64_t RunUntilStopped(std::uint64_t maxTicks);

    // A program runs (its timer is on, or it pauses meanwhile).
    // Moves the clock on by `milliseconds`, carrying out what falls due on the way: events,
    // ends of waits, run ticks. With WaitsPassAtOnce off, this is how the time of waits passes,
    // so that a caller can act in the middle of one.
    void PassTime(std::uint64_t milliseconds);
    bool WaitsPassAtOnce = true;

    bool TimerEnabled() const { return Core != nullptr && Core->RunActive(); }
    int TimerInterval() const { return Core != nullptr ? Core->TickInterval() : 0; }
    std::uint64_t Now() const { return Clock; }

    // Everything shown as a message, in order (display messages and message boxes).
    std::vector<std::string> Messages;
    std::string Clipboard;
    bool Closed = false;
    bool Hidden = false;

    std::uint64_t TickCount() override { return Clock; }
    // The clock stands still while an input is handled; each reading of the counter comes a
    // virtual millisecond after the one before, so that a tick at full speed ends after its
    // time (8 readings) as it does on a real clock.
    std::uint64_t PerformanceCounter() override { return Clock * 1000 + 1000 * CounterReadings++; }
    void Settled() override {
        if (WaitsPassAtOnce) LetWaitsPass();
    }
    // Lets the waits that are on pass in full, with what falls due meanwhile (Settled does
    // this after every input; a test that calls an operation directly calls it itself).
    void LetWaitsPass();
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    void MessageShown(const std::string& text) override { Messages.push_back(text); }
    void CloseApplication() override { Closed = true; }
    void HideApplication() override { Hidden = true; }
    void SetClipboardText(const std::string& text) override { Clipboard = text; }

private:
    // The next event or deadline, if any.
    std::optional<std::uint64_t> NextDue() const;
    // Moves the clock to `time`, then runs the events and the calculator's deadlines due by then.
    void MoveClockTo(std::uint64_t time);
    void RunDueEvents();

    std::uint64_t Clock = 0;
    std::uint64_t CounterReadings = 0;
    // The clock is moving: an input handled meanwhile leaves the driving to the loop that moves it.
    bool Driving = false;
    std::uint64_t EventSequence = 0;
    // Keyed by (time, sequence) so that events due at the same moment keep their order.
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::function<void()>> Events;
};

}  // namespace oskel
