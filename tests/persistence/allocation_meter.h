#pragma once

#include <cstddef>

namespace oskel::testing {

// The most heap memory (by the allocator's own count of each block) held at once while
// it lives, above what was held when it was made. Counts operator new in this program.
class AllocationMeter {
public:
    AllocationMeter();
    std::size_t PeakBytes() const;

private:
    std::size_t Start;
};

}  // namespace oskel::testing
