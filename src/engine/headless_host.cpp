#include "engine/headless_host.h"

#include <algorithm>
#include <utility>

namespace oskel {

void HeadlessHost::Schedule(std::uint64_t atMilliseconds, std::function<void()> action) {
    Events.emplace(std::make_pair(atMilliseconds, EventSequence++), std::move(action));
}

void HeadlessHost::ProcessMessages() {
    // Events first, then a due tick, as a window system delivers input before timers.
    while (!Events.empty() && Events.begin()->first.first <= Clock) {
        auto action = std::move(Events.begin()->second);
        Events.erase(Events.begin());
        action();
    }
    if (TimerOn && !InTick && Clock >= NextTick) Tick();
}

void HeadlessHost::Delay(unsigned milliseconds) {
    const std::uint64_t end = Clock + milliseconds;
    ProcessMessages();
    while (Clock < end) {
        // Jump straight to whatever falls due next: an event, a tick or the end.
        std::uint64_t next = end;
        if (!Events.empty()) next = std::min(next, Events.begin()->first.first);
        if (TimerOn && !InTick) next = std::min(next, NextTick);
        Clock = std::max(Clock, next);
        ProcessMessages();
    }
}

void HeadlessHost::SetRunTimer(bool enabled, int intervalMilliseconds, RunTimerTick tick) {
    TickFunction = std::move(tick);
    if (enabled && (!TimerOn || intervalMilliseconds != Interval)) NextTick = Clock + intervalMilliseconds;
    TimerOn = enabled;
    Interval = std::max(1, intervalMilliseconds);
}

void HeadlessHost::Tick() {
    if (!TickFunction) return;
    NextTick = Clock + Interval;
    InTick = true;
    // A copy: the tick may switch the timer off or on again, which replaces TickFunction.
    const RunTimerTick tick = TickFunction;
    tick();
    InTick = false;
}

std::uint64_t HeadlessHost::RunUntilStopped(std::uint64_t maxTicks) {
    std::uint64_t ticks = 0;
    while (TimerOn && ticks < maxTicks) {
        Clock = std::max(Clock, NextTick);
        ProcessMessages();  // runs the due tick
        ++ticks;
    }
    return ticks;
}

}  // namespace oskel
