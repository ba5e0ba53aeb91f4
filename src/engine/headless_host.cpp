#include "engine/headless_host.h"

#include <algorithm>
#include <utility>

#include "engine/scoped_value.h"

namespace oskel {

void HeadlessHost::Schedule(std::uint64_t atMilliseconds, std::function<void()> action) {
    Events.emplace(std::make_pair(atMilliseconds, EventSequence++), std::move(action));
}

void HeadlessHost::RunDueEvents() {
    while (!Events.empty() && Events.begin()->first.first <= Clock) {
        auto action = std::move(Events.begin()->second);
        Events.erase(Events.begin());
        action();
    }
}

std::optional<std::uint64_t> HeadlessHost::NextDue() const {
    std::optional<std::uint64_t> next = Core->NextDeadline();
    if (!Events.empty())
        next = std::min(next.value_or(Events.begin()->first.first), Events.begin()->first.first);
    return next;
}

void HeadlessHost::MoveClockTo(std::uint64_t time) {
    Clock = std::max(Clock, time);
    RunDueEvents();
    Core->Advance(Clock);
}

void HeadlessHost::LetWaitsPass() {
    if (Driving || Core == nullptr) return;
    const ScopedValue driving(Driving, true);
    RunDueEvents();
    // A wait takes its full time even when a key ends it early, and what falls due meanwhile
    // (keys, a run a key started) happens in it. The waits of a run (the Running flash, a
    // pause) are the run's: RunUntilStopped drives them, or a run that flashes would never
    // let this return.
    const auto inputWait = [this] { return Core->Waiting() && !Core->RunActive(); };
    std::uint64_t until = Clock;
    for (;;) {
        if (inputWait())
            until = std::max(until, Core->NextDeadline().value_or(until));
        else if (Clock >= until)
            return;
        const std::optional<std::uint64_t> next = NextDue();
        MoveClockTo(next && (*next <= until || inputWait()) ? *next : until);
    }
}

void HeadlessHost::PassTime(std::uint64_t milliseconds) {
    if (Core == nullptr) return;
    const ScopedValue driving(Driving, true);
    const std::uint64_t until = Clock + milliseconds;
    for (std::optional<std::uint64_t> next = NextDue(); next && *next <= until; next = NextDue())
        MoveClockTo(*next);
    MoveClockTo(until);
}

std::uint64_t HeadlessHost::RunUntilStopped(std::uint64_t maxTicks) {
    if (Core == nullptr) return 0;
    const ScopedValue driving(Driving, true);
    const std::uint64_t before = Core->TicksRun();
    for (;;) {
        // The count of ticks bounds a run also when its every tick waits (the Running flash).
        if (Core->RunActive() ? Core->TicksRun() - before >= maxTicks : !Core->Waiting()) break;
        // Straight to the next deadline: the events due by then come first, as before a timer.
        const std::optional<std::uint64_t> next = Core->NextDeadline();
        if (!next) break;
        MoveClockTo(*next);
    }
    return Core->TicksRun() - before;
}

}  // namespace oskel
