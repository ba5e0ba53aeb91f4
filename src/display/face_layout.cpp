/*
 * Lays the keyboard out on a fixed grid, so each key's box comes only from its row, column and row
 * span. Hit testing walks the keyboard in order against those boxes, and tooltip text joins a
 * key's face with its f and g labels. The annunciator table ties each caption and box to the
 * Annunciators flag that lights it.
 */
#include "display/face_layout.h"

namespace oskel {

namespace {

constexpr double FirstColumn = 4;
constexpr double ColumnPitch = 44;
constexpr double FirstRow = 22;
constexpr double RowPitch = 48;
constexpr double KeyWidth = 40;
constexpr double KeyHeight = 30;

const std::array<AnnunciatorPlace, 6> Places = {{
    {"stUser", "USER", {20, 43, 32, 12}, true, TextAlignment::Left, &Annunciators::User},
    {"stF", "f", {60, 43, 7, 17}, false, TextAlignment::Left, &Annunciators::F},
    {"stG", "g", {68, 43, 10, 17}, false, TextAlignment::Left, &Annunciators::G},
    {"stGrad", "G", {116, 43, 16, 12}, true, TextAlignment::Right, &Annunciators::Grad},
    {"stRad", "RAD", {132, 43, 25, 13}, true, TextAlignment::Left, &Annunciators::Rad},
    {"stPrgm", "PRGM", {268, 43, 32, 12}, true, TextAlignment::Left, &Annunciators::Prgm},
}};

}  // namespace

// Row 1, column 2 gives left 4 + 88 = 92, top 22 + 48 = 70 and a 40 × 30 box; a row span of 2
// makes it 30 + 48 = 78 tall.
FaceBox KeyBounds(const KeyDescription& key) {
    return {FirstColumn + ColumnPitch * key.Column, FirstRow + RowPitch * key.Row, KeyWidth,
            KeyHeight + RowPitch * (key.RowSpan - 1)};
}

// The first key whose box holds the point wins. Boxes exclude their right and bottom edges, so the
// 4-pixel column gaps and 18-pixel row gaps give nullptr.
const KeyDescription* KeyAtPoint(double x, double y) {
    for (const KeyDescription& key : Keyboard())
        if (KeyBounds(key).Contains(x, y)) return &key;
    return nullptr;
}

// Empty f or g labels are left out rather than shown blank.
std::string KeyFunctionsText(const KeyDescription& key) {
    std::string text(key.Face);
    if (!key.FLabel.empty()) text.append(" — f: ").append(key.FLabel);
    if (!key.GLabel.empty()) text.append(" — g: ").append(key.GLabel);
    return text;
}

std::span<const AnnunciatorPlace> AnnunciatorPlaces() {
    return Places;
}

}  // namespace oskel
