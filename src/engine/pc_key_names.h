#pragma once

#include <optional>
#include <string_view>

namespace oskel {

// A key of the PC keyboard as the calculator's key handler takes it: the Windows
// virtual-key code and whether Shift was held.
struct PcKeyPress {
    int VirtualKey = 0;
    bool ShiftDown = false;

    bool operator==(const PcKeyPress&) const = default;
};

// Where a key lies: the main block or the numeric pad.
enum class KeyBlock { Main, Pad };

// The virtual key of a key by what it types: a character ("7", "*", "C": letters in upper
// case) or one of the named keys "Backspace", "Enter", "ArrowUp", "ArrowDown"; nothing for
// a key the calculator does not know. Each front end names its keys so (a browser's
// KeyboardEvent.key, the desktop's key codes); the main block's digit row is better taken by
// its place, where the front end knows it (DigitRowKey).
std::optional<PcKeyPress> MapNamedKey(std::string_view name, KeyBlock block, bool shiftDown);

// The virtual key of the main block's digit row by place: 0..9 for the keys 0 to 9.
PcKeyPress DigitRowKey(int digit, bool shiftDown);

}  // namespace oskel
