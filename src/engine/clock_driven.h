#pragma once

#include <cstdint>
#include <optional>

namespace oskel {

// The side of the calculator that a host's clock drives. The calculator never waits: a
// message on the display, a pause, a step preview, the Running flash and the run's next tick
// are states with a deadline. A host calls Advance once its clock has reached NextDeadline;
// the desktop host with a real timer, the headless host with a virtual clock.
class ClockDriven {
public:
    // Carries out everything due up to `now` (ends of waits, run ticks), in order.
    virtual void Advance(std::uint64_t now) = 0;
    // When Advance next has something to do; nothing while the calculator only waits for input.
    virtual std::optional<std::uint64_t> NextDeadline() const = 0;
    // A message, pause, step preview or Running flash is on the display.
    virtual bool Waiting() const = 0;
    // A program runs (its next tick is due, or it pauses or flashes Running meanwhile).
    virtual bool RunActive() const = 0;
    // Run ticks carried out so far, and the run timer's interval.
    virtual std::uint64_t TicksRun() const = 0;
    virtual int TickInterval() const = 0;

protected:
    ~ClockDriven() = default;
};

}  // namespace oskel
