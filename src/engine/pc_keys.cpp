/*
 * Translates a virtual-key code and the Shift state into a calculator key. A few keys are special
 * cases, the two digit blocks are handled by arithmetic on their consecutive codes, and the rest
 * are found by a linear search of KeyMappings. An unknown code gives the default PcKey: action
 * None with keycode -1.
 */
#include "engine/pc_keys.h"

#include <algorithm>
#include <iterator>

namespace oskel {

namespace {

struct KeyMapping {
    int VirtualKey;
    int Keycode;
};

constexpr KeyMapping KeyMappings[] = {
    {VirtualKey::Back, 35},    // ←
    {VirtualKey::Return, 36},  // ENTER
    {VirtualKey::Down, 33},    // R↓
    {106, 20},
    {107, 40},
    {109, 30},
    {110, 48},
    {111, 10},  // numeric pad * + - . /
    {67, 16},   // C: CHS
    {69, 26},   // E: EEX
    {187, 40},
    {188, 48},
    {189, 30},
    {190, 48},
    {191, 10},  // = + , - . / of the main block
};

constexpr PcKey Key(int keycode) {
    return {PcKeyAction::Key, keycode};
}

}  // namespace

PcKey MapPcKey(int virtualKey, bool shiftDown) {
    if (virtualKey == VirtualKey::Up) return {PcKeyAction::GShiftThenKey, 33};
    // Shift+8 is the "*" of most layouts.
    if (virtualKey == VirtualKey::Digit8) return Key(shiftDown ? 20 : 8);
    if (virtualKey >= VirtualKey::Digit0 && virtualKey <= VirtualKey::Digit0 + 9)
        return Key(virtualKey - VirtualKey::Digit0);
    if (virtualKey >= VirtualKey::Numpad0 && virtualKey <= VirtualKey::Numpad0 + 9)
        return Key(virtualKey - VirtualKey::Numpad0);
    const auto found = std::find_if(std::begin(KeyMappings), std::end(KeyMappings),
                                    [virtualKey](const KeyMapping& m) { return m.VirtualKey == virtualKey; });
    return found == std::end(KeyMappings) ? PcKey{} : Key(found->Keycode);
}

}  // namespace oskel
