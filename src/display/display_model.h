#pragma once

#include <array>
#include <cstdint>

namespace oskel {

// One seven-segment digit: segments A..G as bits 0..6, the point and the comma tail.
struct DigitState {
    std::uint8_t Segments = 0;
    bool Point = false;
    bool Tail = false;

    bool operator==(const DigitState&) const = default;
};

// The annunciators below the digits.
struct Annunciators {
    bool User = false;
    bool F = false;
    bool G = false;
    bool Grad = false;  // the "G" of GRAD
    bool Rad = false;
    bool Prgm = false;

    bool operator==(const Annunciators&) const = default;
};

// What the calculator's display shows: eleven digits and six annunciators. The core
// writes it; a window only paints it.
struct DisplayModel {
    std::array<DigitState, 11> Digits{};
    // The character written at each position: a blank where none was written.
    std::array<char, 11> Characters = [] {
        std::array<char, 11> blanks{};
        blanks.fill(' ');
        return blanks;
    }();
    Annunciators Lit;
};

}  // namespace oskel
