#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "display/display_model.h"
#include "engine/keyboard.h"

namespace oskel {

// A rectangle of the calculator's face in its own units: pixels at 100 %.
struct FaceBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    bool Contains(double x, double y) const {
        return x >= Left && x < Left + Width && y >= Top && y < Top + Height;
    }
};

// Where the parts of the calculator lie, at 100 %. Every front end lays its face out from
// these, so the desktop window and the web page put each key and digit in the same place.
namespace FaceLayout {
inline constexpr FaceBox Window{0, 0, 459, 289};
inline constexpr double RimWidth = 9;
inline constexpr FaceBox Display{64, 12, 309, 56};
inline constexpr FaceBox Keyboard{8, 72, 444, 209};
inline constexpr FaceBox MenuButton{400, 16, 44, 44};
// The digits within the display.
inline constexpr double DigitTop = 4;
inline constexpr double DigitWidth = 27;
inline constexpr double DigitHeight = 39;
inline constexpr std::array<double, 11> DigitLefts = {6, 32, 59, 86, 113, 140, 167, 194, 221, 248, 275};
}  // namespace FaceLayout

// Where a key lies on the keyboard: columns 44 pixels apart from x = 4, rows 48 apart from
// y = 22, keys 40 x 30 (ENTER two rows tall).
FaceBox KeyBounds(const KeyDescription& key);

// The key under a point of the keyboard; nullptr between keys.
const KeyDescription* KeyAtPoint(double x, double y);

// The key's three functions, as a tooltip or a screen reader tells them: "√x — f: A — g: x²".
std::string KeyFunctionsText(const KeyDescription& key);

enum class TextAlignment { Left, Right };

// An annunciator below the digits, its place within the display.
struct AnnunciatorPlace {
    std::string_view Name;
    std::string_view Caption;
    FaceBox Place;
    bool Bold;
    TextAlignment Alignment;
    bool Annunciators::*Lit;
};

// The six annunciators in order: USER, f, g, G, RAD, PRGM. "G" stands right-aligned against
// "RAD" so that the two read GRAD. Their captions are 10 pixels tall.
std::span<const AnnunciatorPlace> AnnunciatorPlaces();
inline constexpr double AnnunciatorTextPixels = 10;

}  // namespace oskel
