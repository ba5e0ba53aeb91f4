#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace oskel {

// A map from numbers to values, filled once and then only read, for the lookups that every
// key press and program step makes. Open addressing in a table kept at most a quarter
// full: a lookup mostly takes one probe, and a number that is not there stops at the first
// empty slot.
template <typename Value, int SlotBits>
class NumberIndex {
public:
    void Add(std::uint32_t key, Value value) {
        assert(key != Empty);
        std::size_t slot = SlotOf(key);
        while (Slots[slot].Key != Empty) {
            assert(Slots[slot].Key != key && "a number added twice");
            slot = Next(slot);
        }
        Slots[slot] = {key, value};
        ++Count;
        assert(Count <= SlotCount / 4);
    }

    // The key's value, or `missing` for a key that was never added.
    Value Find(std::uint32_t key, Value missing) const {
        for (std::size_t slot = SlotOf(key);; slot = Next(slot)) {
            const Slot& candidate = Slots[slot];
            if (candidate.Key == Empty) return missing;
            if (candidate.Key == key) return candidate.Item;
        }
    }

private:
    static constexpr std::uint32_t Empty = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t SlotCount = std::size_t{1} << SlotBits;

    struct Slot {
        std::uint32_t Key = Empty;
        Value Item{};
    };

    // Fibonacci hashing: the high bits of the product depend on every bit of the key.
    static std::size_t SlotOf(std::uint32_t key) { return (key * 2654435769U) >> (32 - SlotBits); }
    static std::size_t Next(std::size_t slot) { return (slot + 1) % SlotCount; }

    std::array<Slot, SlotCount> Slots{};
    std::size_t Count = 0;
};

}  // namespace oskel
