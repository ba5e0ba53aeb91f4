#pragma once

namespace oskel {

// What a key of the PC keyboard does on the calculator.
enum class PcKeyAction {
    None,           // not a calculator key
    Key,            // the calculator key Keycode
    GShiftThenKey,  // g, then Keycode: the Up arrow is R↑ (g R↓)
};

struct PcKey {
    PcKeyAction Action = PcKeyAction::None;
    int Keycode = -1;

    bool operator==(const PcKey&) const = default;
};

// Maps a virtual-key code (the Windows numbering, which the desktop front end
// translates its keys into) and the state of the Shift key to a calculator key.
PcKey MapPcKey(int virtualKey, bool shiftDown);

// The virtual-key codes with a meaning of their own.
namespace VirtualKey {
inline constexpr int Back = 8;
inline constexpr int Return = 13;
inline constexpr int Up = 38;
inline constexpr int Down = 40;
inline constexpr int Digit0 = 48;  // 0..9 of the main block are 48..57
inline constexpr int Digit8 = 56;
inline constexpr int Numpad0 = 96;  // numeric pad 0..9 are 96..105
}  // namespace VirtualKey

}  // namespace oskel
