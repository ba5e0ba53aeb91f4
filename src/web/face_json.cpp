/*
 * Describes the calculator's face as one nlohmann::json object and serialises it. Boxes become
 * [left, top, width, height] arrays and colours become [red, green, blue] arrays; key colours and
 * rim sides become small objects keyed by the page's names. FaceJson gathers the layout boxes and
 * digit geometry from FaceLayout, plus the segment outlines, the annunciator table, the colour
 * table and the key table, under fixed keys. Those key strings are what the page's script reads,
 * so renaming one here means renaming it there.
 */
#include "web/face_json.h"

#include <nlohmann/json.hpp>

#include "app_info.h"
#include "display/face_colours.h"
#include "display/face_layout.h"
#include "display/key_help_texts.h"
#include "display/segment_outline.h"
#include "engine/keyboard.h"

namespace oskel::web {

namespace {

using nlohmann::json;

json Box(const FaceBox& box) {
    // The page reads the four numbers by position, so this order must stay.
    return json::array({box.Left, box.Top, box.Width, box.Height});
}

json Colour(FaceColour colour) {
    // Each component goes as given, in red, green, blue order.
    return json::array({colour.Red, colour.Green, colour.Blue});
}

json Colours(const KeyColours& colours) {
    // Each key kind has four shades, each one a colour array.
    return {{"topLight", Colour(colours.TopLight)},
            {"topDark", Colour(colours.TopDark)},
            {"front", Colour(colours.Front)},
            {"label", Colour(colours.Label)}};
}

json Rim(const FaceColours::RimSide& side) {
    // Each rim side has two shades, its outer and its inner line.
    return {{"outer", Colour(side.Outer)}, {"inner", Colour(side.Inner)}};
}

json ColourTable() {
    namespace c = FaceColours;
    // Plain colours map straight to arrays; the three key kinds nest through Colours and the four
    // rim sides through Rim.
    return {{"lcdPanel", Colour(c::LcdPanel)},
            {"lcdInk", Colour(c::LcdInk)},
            {"lcdGhost", Colour(c::LcdGhost)},
            {"bodyTop", Colour(c::BodyTop)},
            {"bodyBottom", Colour(c::BodyBottom)},
            {"well", Colour(c::Well)},
            {"fLabel", Colour(c::FLabel)},
            {"fLabelBright", Colour(c::FLabelBright)},
            {"gLabel", Colour(c::GLabel)},
            {"gLabelBright", Colour(c::GLabelBright)},
            {"plainKey", Colours(c::PlainKey)},
            {"fKey", Colours(c::FKey)},
            {"gKey", Colours(c::GKey)},
            {"plateTop", Colour(c::PlateTop)},
            {"plateUpper", Colour(c::PlateUpper)},
            {"plateBottom", Colour(c::PlateBottom)},
            {"rimTop", Rim(c::RimTop)},
            {"rimLeft", Rim(c::RimLeft)},
            {"rimBottom", Rim(c::RimBottom)},
            {"rimRight", Rim(c::RimRight)},
            {"outline", Colour(c::Outline)},
            {"groove", Colour(c::Groove)},
            {"makerInk", Colour(c::MakerInk)},
            {"engravedLight", Colour(c::EngravedLight)},
            {"seatShadow", Colour(c::SeatShadow)},
            {"menuSeatShadow", Colour(c::MenuSeatShadow)},
            {"menuPlateTop", Colour(c::MenuPlateTop)},
            {"menuPlateBottom", Colour(c::MenuPlateBottom)},
            {"menuPlateTopHovered", Colour(c::MenuPlateTopHovered)},
            {"menuPlateBottomHovered", Colour(c::MenuPlateBottomHovered)},
            {"menuPlateBorder", Colour(c::MenuPlateBorder)},
            {"menuLines", Colour(c::MenuLines)}};
}

json Segments() {
    json segments = json::array();
    // One outline per segment part, in part-number order from 0 up to SegmentPartCount - 1, so the
    // page finds a part's outline by its index; the cast takes each int in that range as a part.
    for (int part = 0; part < SegmentPartCount; ++part) {
        json outline = json::array();
        for (const OutlinePoint& point : SegmentOutlinePoints(static_cast<SegmentPart>(part)))
            outline.push_back(json::array({point.X, point.Y}));
        segments.push_back(std::move(outline));
    }
    return segments;
}

json AnnunciatorTable() {
    json annunciators = json::array();
    for (const AnnunciatorPlace& place : AnnunciatorPlaces())
        annunciators.push_back({{"name", place.Name},
                                {"caption", place.Caption},
                                {"box", Box(place.Place)},
                                {"bold", place.Bold},
                                {"right", place.Alignment == TextAlignment::Right}});
    return annunciators;
}

json KeyTable() {
    json keys = json::array();
    for (const KeyDescription& key : Keyboard()) {
        // Keys keep Keyboard's order. The box is computed by KeyBounds, and name is the text
        // KeyFunctionsText makes for the key.
        json entry = {{"keycode", key.Keycode},
                      {"row", key.Row},
                      {"column", key.Column},
                      {"rowSpan", key.RowSpan},
                      {"face", key.Face},
                      {"f", key.FLabel},
                      {"g", key.GLabel},
                      {"box", Box(KeyBounds(key))},
                      {"name", KeyFunctionsText(key)}};
        // A key with no help text gets no "help" member at all, not a null one, so the page must
        // check that it exists.
        if (const KeyHelpText* help = FindKeyHelpText(key.Keycode))
            entry["help"] = {{"face", help->Face}, {"f", help->F}, {"g", help->G}};
        keys.push_back(std::move(entry));
    }
    return keys;
}

}  // namespace

std::string FaceJson() {
    namespace layout = FaceLayout;
    const json face = {
        {"version", ProgramVersion},
        {"window", Box(layout::Window)},
        {"rimWidth", layout::RimWidth},
        {"display", Box(layout::Display)},
        {"keyboard", Box(layout::Keyboard)},
        {"menuButton", Box(layout::MenuButton)},
        {"digit",
         {{"top", layout::DigitTop},
          {"width", layout::DigitWidth},
          {"height", layout::DigitHeight},
          {"lefts", layout::DigitLefts}}},
        {"segments", Segments()},
        {"annunciators", AnnunciatorTable()},
        {"annunciatorPixels", AnnunciatorTextPixels},
        {"colours", ColourTable()},
        {"keys", KeyTable()},
    };
    // With dump's default error handling, a text that is not valid UTF-8 throws here instead of
    // being replaced as in view_json.
    return face.dump();
}

}  // namespace oskel::web
