/*
 * Turns what a key types, with its keyboard block and Shift state, into the Windows virtual-key
 * code that MapPcKey takes. NamedKeys is searched in order, and the first entry whose name matches
 * and whose block fits wins, so one character can map to different keys per block: "+" on the pad
 * is 107, on the main block the shifted 187. ImpliesShift makes MapPcKey see Shift held, e.g. "*"
 * becomes 56 with Shift, which MapPcKey turns into keycode 20 (×).
 */
#include "engine/pc_key_names.h"

#include <array>

#include "engine/pc_keys.h"

namespace oskel {

namespace {

enum class Where { Main, Pad, Any };

struct NamedKey {
    std::string_view Name;
    Where Block;
    int VirtualKey;
    bool ImpliesShift = false;  // a shifted character that names its key (US layout)
};

// What the keys type, to the Windows virtual keys that the calculator knows.
constexpr std::array NamedKeys{
    NamedKey{"Backspace", Where::Any, VirtualKey::Back},
    NamedKey{"Enter", Where::Any, VirtualKey::Return},
    NamedKey{"ArrowUp", Where::Any, VirtualKey::Up},
    NamedKey{"ArrowDown", Where::Any, VirtualKey::Down},
    NamedKey{"0", Where::Main, 48},
    NamedKey{"1", Where::Main, 49},
    NamedKey{"2", Where::Main, 50},
    NamedKey{"3", Where::Main, 51},
    NamedKey{"4", Where::Main, 52},
    NamedKey{"5", Where::Main, 53},
    NamedKey{"6", Where::Main, 54},
    NamedKey{"7", Where::Main, 55},
    NamedKey{"8", Where::Main, 56},
    NamedKey{"9", Where::Main, 57},
    NamedKey{"*", Where::Main, 56, true},
    NamedKey{"0", Where::Pad, 96},
    NamedKey{"1", Where::Pad, 97},
    NamedKey{"2", Where::Pad, 98},
    NamedKey{"3", Where::Pad, 99},
    NamedKey{"4", Where::Pad, 100},
    NamedKey{"5", Where::Pad, 101},
    NamedKey{"6", Where::Pad, 102},
    NamedKey{"7", Where::Pad, 103},
    NamedKey{"8", Where::Pad, 104},
    NamedKey{"9", Where::Pad, 105},
    NamedKey{"*", Where::Pad, 106},
    NamedKey{"+", Where::Pad, 107},
    NamedKey{"-", Where::Pad, 109},
    NamedKey{".", Where::Pad, 110},
    NamedKey{",", Where::Pad, 110},  // the pad's decimal key on comma layouts
    NamedKey{"/", Where::Pad, 111},
    NamedKey{"C", Where::Any, 67},
    NamedKey{"E", Where::Any, 69},
    NamedKey{"=", Where::Main, 187},
    NamedKey{"+", Where::Main, 187, true},
    NamedKey{",", Where::Main, 188},
    NamedKey{"<", Where::Main, 188, true},
    NamedKey{"-", Where::Main, 189},
    NamedKey{"_", Where::Main, 189, true},
    NamedKey{".", Where::Main, 190},
    NamedKey{">", Where::Main, 190, true},
    NamedKey{"/", Where::Main, 191},
    NamedKey{"?", Where::Main, 191, true},
};

// Any fits both blocks; otherwise the entry's block must equal the given one, so "*" typed on the
// pad skips the main-block entry and yields 106.
bool InBlock(Where where, KeyBlock block) {
    return where == Where::Any || (where == Where::Pad) == (block == KeyBlock::Pad);
}

}  // namespace

// Names are compared exactly and case-sensitively, so a lower-case "c" finds nothing.
std::optional<PcKeyPress> MapNamedKey(std::string_view name, KeyBlock block, bool shiftDown) {
    for (const NamedKey& key : NamedKeys)
        if (key.Name == name && InBlock(key.Block, block))
            return PcKeyPress{key.VirtualKey, shiftDown || key.ImpliesShift};
    return std::nullopt;
}

// The digit row's virtual keys are consecutive, so digit 3 gives 48 + 3 = 51.
PcKeyPress DigitRowKey(int digit, bool shiftDown) {
    return {VirtualKey::Digit0 + digit, shiftDown};
}

}  // namespace oskel
