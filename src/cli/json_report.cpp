/*
 * Turns a machine state, its display and its messages into one JSON object whose keys keep the
 * order JsonReport adds them, as nlohmann::ordered_json does. Numbers go through JsonNumber, so
 * NaN and infinities, which JSON cannot hold, become strings and whole values print without a
 * fraction. Texts go through JsonText, which turns any bytes into valid UTF-8, since nlohmann's
 * dump throws on invalid UTF-8 by default.
 */
#include "cli/json_report.h"

#include <cmath>

#include "display/screen_text.h"

namespace oskel::cli {

using Json = nlohmann::ordered_json;

Json JsonNumber(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Integral values print as "5", not "5.0"; -0 stays a double to keep its sign.
    constexpr double exactIntegers = 9007199254740992.0;  // 2^53
    const bool negativeZero = value == 0 && std::signbit(value);
    // Below 2^53 every integral double converts to int64 exactly: 5.0 prints as 5, while 1e300
    // stays a double.
    if (value == std::trunc(value) && std::fabs(value) < exactIntegers && !negativeZero) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

namespace {

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0 when there is none:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;   // the range of the second byte, narrowed where overlong
    unsigned char high = 0xBF;  // or surrogate forms would begin
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs a second byte of A0 or more, so the overlong E0 80 80 is refused; ED stops at
        // 9F so that surrogates are refused.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 with a second byte below 90 would be overlong; F4 above 8F would pass U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input is refused too, which also keeps the reads within
    // bytes.
    if (bytes.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

std::string AngleName(const MachineState& state) {
    // Degrees, and any mode that is neither radians nor grads, reports DEG.
    switch (state.Angle()) {
        case AngleMode::Radians:
            return "RAD";
        case AngleMode::Grads:
            return "GRAD";
        case AngleMode::Degrees:
            break;
    }
    return "DEG";
}

Json LitAnnunciators(const Annunciators& lit) {
    Json names = Json::array();
    // Lit annunciators are listed in this fixed order, so each report orders them alike.
    const std::pair<bool, const char*> all[] = {{lit.User, "USER"}, {lit.F, "f"},     {lit.G, "g"},
                                                {lit.Grad, "G"},    {lit.Rad, "RAD"}, {lit.Prgm, "PRGM"}};
    for (const auto& [on, name] : all) {
        if (on) names.push_back(name);
    }
    return names;
}

Json TextArray(const std::vector<std::string>& texts) {
    Json array = Json::array();
    for (const std::string& text : texts) array.push_back(JsonText(text));
    return array;
}

template <typename Range>
Json NumberArray(const Range& values) {
    Json array = Json::array();
    for (double value : values) array.push_back(JsonNumber(value));
    return array;
}

}  // namespace

std::string JsonText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        std::size_t length = Utf8SequenceLength(bytes);
        if (length > 0) {
            text.append(bytes.substr(0, length));
        } else {
            // A byte that starts no valid sequence is taken as its Latin-1 code point and written
            // as two bytes: 0xFF becomes C3 BF.
            const auto code = static_cast<unsigned char>(bytes[0]);
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
            length = 1;
        }
        bytes.remove_prefix(length);
    }
    return text;
}

Json JsonReport(const MachineState& state, const DisplayModel& screen,
                const std::vector<std::string>& messages) {
    // x, y, z and t are the first four registers, so Registers must hold at least four.
    const auto& stack = state.Registers;
    Json report;
    report["display"] = JsonText(ScreenText(screen));
    report["x"] = JsonNumber(stack[0]);
    report["y"] = JsonNumber(stack[1]);
    report["z"] = JsonNumber(stack[2]);
    report["t"] = JsonNumber(stack[3]);
    report["lastx"] = JsonNumber(state.LastX);
    report["memory"] = NumberArray(state.Memory);
    report["flags"] = state.Flags;
    report["mode"] = state.OperatingMode;
    report["pointer"] = state.ProgramPointer;
    report["program"] = TextArray(state.Program);
    report["user"] = state.UserMode;
    report["angle"] = AngleName(state);
    // The mode text, a blank, then the digit count, passed through JsonText like the other texts.
    report["format"] = JsonText(state.DisplayMode + " " + std::to_string(state.DisplayDigits));
    report["annunciators"] = LitAnnunciators(screen.Lit);
    report["messages"] = TextArray(messages);
    report["returnstack"] = state.ReturnStack;
    report["programname"] = JsonText(state.ProgramName);
    return report;
}

}  // namespace oskel::cli
