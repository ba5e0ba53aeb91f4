/*
 * Replaces the global operator new and delete so that every heap block adds its usable size to one
 * shared atomic count, Held, and raises the shared high-water mark Peak. An AllocationMeter
 * records Held and resets Peak to it, so each new meter restarts the shared peak.
 */
#include "allocation_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> Held{0};
std::atomic<std::size_t> Peak{0};

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which would look like a failure, so a zero-byte request asks for
    // one byte.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    const std::size_t now = Held += malloc_usable_size(block);
    // Peak is raised only while now exceeds it. A failed exchange reloads peak, so the loop stops
    // once another thread has stored a value at least as large.
    for (std::size_t peak = Peak; now > peak && !Peak.compare_exchange_weak(peak, now);) {
    }
    return block;
}

void Release(void* block) {
    if (block == nullptr) return;
    Held -= malloc_usable_size(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}

namespace oskel::testing {

AllocationMeter::AllocationMeter() : Start(Held) {
    Peak = Start;
}

std::size_t AllocationMeter::PeakBytes() const {
    return Peak - Start;
}

}  // namespace oskel::testing
