#pragma once

#include <span>
#include <string_view>

namespace oskel {

// What is written on and around one key: its face, the f function above it and the
// g function below it (empty where the key has none).
struct KeyLabels {
    int Keycode;
    std::string_view Face;
    std::string_view FShifted;
    std::string_view GShifted;
};

// Every key in keyboard order: four rows, left to right (ENTER once, in row 3).
std::span<const KeyLabels> KeyboardLabels();

}  // namespace oskel
