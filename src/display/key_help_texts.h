#pragma once

#include <span>
#include <string_view>

namespace oskel {

// What the help says about one key: a short plain-text paragraph for the function on its
// face and for its f and g functions (empty where the key has none). The labels themselves
// come from the keyboard table, so the help never names a key differently from the keyboard.
struct KeyHelpText {
    int Keycode;
    std::string_view Face;
    std::string_view F;
    std::string_view G;
};

// The entry for this keycode; nullptr for a keycode no key has.
const KeyHelpText* FindKeyHelpText(int keycode);

}  // namespace oskel
