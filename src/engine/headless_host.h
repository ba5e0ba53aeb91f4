#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/host.h"

namespace oskel {

// A host without a window: time is virtual, so nothing ever sleeps. Delay advances the
// clock at once (running whatever falls due on the way); the run timer is driven by
// the caller through RunUntilStopped; events can be scheduled at a virtual time, which
// is how tests press keys during a run or while a message shows.
class HeadlessHost : public Host {
public:
    // Runs `action` from ProcessMessages once the clock reaches `atMilliseconds`.
    void Schedule(std::uint64_t atMilliseconds, std::function<void()> action);
    // Drives the run timer until it is switched off or `maxTicks` ticks have run.
    // Returns the number of ticks that ran.
    std::uint64_t RunUntilStopped(std::uint64_t maxTicks);

    bool TimerEnabled() const { return TimerOn; }
    int TimerInterval() const { return Interval; }
    std::uint64_t Now() const { return Clock; }

    // Everything shown as a message, in order (display messages and modal boxes).
    std::vector<std::string> Messages;
    std::string Clipboard;
    bool Closed = false;
    bool Hidden = false;

    void ProcessMessages() override;
    void Delay(unsigned milliseconds) override;
    std::uint64_t TickCount() override { return Clock; }
    std::uint64_t PerformanceCounter() override { return Clock * 1000; }
    void SetRunTimer(bool enabled, int intervalMilliseconds, RunTimerTick tick) override;
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    void MessageShown(const std::string& text) override { Messages.push_back(text); }
    void CloseApplication() override { Closed = true; }
    void HideApplication() override { Hidden = true; }
    void SetClipboardText(const std::string& text) override { Clipboard = text; }

private:
    void Tick();

    RunTimerTick TickFunction;
    std::uint64_t Clock = 0;
    bool TimerOn = false;
    int Interval = 10;
    std::uint64_t NextTick = 0;
    bool InTick = false;
    std::uint64_t EventSequence = 0;
    // Keyed by (time, sequence) so that events due at the same moment keep their order.
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::function<void()>> Events;
};

}  // namespace oskel
