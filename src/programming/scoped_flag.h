#pragma once

namespace oskel {

// Holds a flag set for the lifetime of a scope: the guard against re-entering a step.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : Flag(flag) { Flag = true; }
    ~ScopedFlag() { Flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& Flag;
};

}  // namespace oskel
