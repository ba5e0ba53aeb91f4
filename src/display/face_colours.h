#pragma once

#include <cstdint>

namespace oskel {

// A colour of the calculator's face, opaque.
struct FaceColour {
    std::uint8_t Red;
    std::uint8_t Green;
    std::uint8_t Blue;
};

// The colours of a key: its top lit from above and darker below, its lower face, its label.
struct KeyColours {
    FaceColour TopLight;
    FaceColour TopDark;
    FaceColour Front;
    FaceColour Label;
};

// The calculator's colours, shared by every front end's painting.
namespace FaceColours {
// The liquid-crystal display: the panel, lit ink and the faint ghost of an unlit segment.
inline constexpr FaceColour LcdPanel{146, 162, 131};
inline constexpr FaceColour LcdInk{26, 33, 24};
inline constexpr FaceColour LcdGhost{137, 153, 122};

// The keyboard's body, darker towards the bottom, and the well round each key.
inline constexpr FaceColour BodyTop{48, 48, 52};
inline constexpr FaceColour BodyBottom{34, 34, 37};
inline constexpr FaceColour Well{16, 16, 18};

// The f and g labels, and their bright forms while that shift is on.
inline constexpr FaceColour FLabel{240, 166, 52};
inline constexpr FaceColour FLabelBright{255, 204, 102};
inline constexpr FaceColour GLabel{104, 186, 236};
inline constexpr FaceColour GLabelBright{160, 222, 255};

inline constexpr KeyColours PlainKey{{86, 86, 92}, {58, 58, 63}, {36, 36, 40}, {246, 246, 246}};
inline constexpr KeyColours FKey{{247, 190, 88}, {226, 152, 42}, {160, 100, 24}, {36, 24, 8}};
inline constexpr KeyColours GKey{{140, 206, 244}, {84, 166, 218}, {40, 112, 158}, {10, 28, 40}};

// The light grey plate round the display: lighter at the top, at 0, a quarter and the bottom.
inline constexpr FaceColour PlateTop{246, 246, 246};
inline constexpr FaceColour PlateUpper{238, 238, 238};
inline constexpr FaceColour PlateBottom{226, 226, 228};
// The rim, brushed metal lit from the upper left: each side shades from its outer edge to
// its inner one (top, left, bottom, right).
struct RimSide {
    FaceColour Outer;
    FaceColour Inner;
};
inline constexpr RimSide RimTop{{250, 251, 253}, {178, 182, 190}};
inline constexpr RimSide RimLeft{{236, 238, 242}, {168, 172, 180}};
inline constexpr RimSide RimBottom{{84, 87, 94}, {150, 154, 162}};
inline constexpr RimSide RimRight{{98, 101, 108}, {156, 160, 168}};
inline constexpr FaceColour Outline{52, 54, 60};    // round the whole
inline constexpr FaceColour Groove{120, 123, 130};  // where the rim meets the plate
// The maker's name engraved: its ink and the light edge under it.
inline constexpr FaceColour MakerInk{112, 114, 120};
inline constexpr FaceColour EngravedLight{255, 255, 255};
// The lowered seat round the display and the menu button: shadow above and left.
inline constexpr FaceColour SeatShadow{140, 142, 148};
inline constexpr FaceColour MenuSeatShadow{96, 98, 104};
// The menu button: a dark plate (lighter when hovered), its border and its three lines.
inline constexpr FaceColour MenuPlateTop{72, 75, 83};
inline constexpr FaceColour MenuPlateBottom{34, 36, 41};
inline constexpr FaceColour MenuPlateTopHovered{92, 96, 106};
inline constexpr FaceColour MenuPlateBottomHovered{48, 50, 57};
inline constexpr FaceColour MenuPlateBorder{20, 21, 24};
inline constexpr FaceColour MenuLines{226, 228, 232};
}  // namespace FaceColours

}  // namespace oskel
