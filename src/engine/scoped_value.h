#pragma once

#include <utility>

namespace oskel {

// Gives a variable a value for the lifetime of a scope and then restores the value it
// had before, also when the scope is left by an exception.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : Variable(variable), Before(std::exchange(variable, value)) {}
    ~ScopedValue() { Variable = Before; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& Variable;
    T Before;
};

}  // namespace oskel
