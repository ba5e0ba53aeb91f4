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
    if (value == std::trunc(value) && std::fabs(value) < exactIntegers && !negativeZero) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

namespace {

std::string AngleName(const MachineState& state) {
    if (state.Rads) return "RAD";
    if (state.Grads) return "GRAD";
    return "DEG";
}

Json LitAnnunciators(const Annunciators& lit) {
    Json names = Json::array();
    const std::pair<bool, const char*> all[] = {{lit.User, "USER"}, {lit.F, "f"},     {lit.G, "g"},
                                                {lit.Grad, "G"},    {lit.Rad, "RAD"}, {lit.Prgm, "PRGM"}};
    for (const auto& [on, name] : all) {
        if (on) names.push_back(name);
    }
    return names;
}

template <typename Range>
Json NumberArray(const Range& values) {
    Json array = Json::array();
    for (double value : values) array.push_back(JsonNumber(value));
    return array;
}

}  // namespace

Json JsonReport(const MachineState& state, const DisplayModel& screen,
                const std::vector<std::string>& messages) {
    const auto& stack = state.Registers;
    Json report;
    report["display"] = ScreenText(screen);
    report["x"] = JsonNumber(stack[0]);
    report["y"] = JsonNumber(stack[1]);
    report["z"] = JsonNumber(stack[2]);
    report["t"] = JsonNumber(stack[3]);
    report["lastx"] = JsonNumber(state.LastX);
    report["memory"] = NumberArray(state.Memory);
    report["flags"] = state.Flags;
    report["mode"] = state.OperatingMode;
    report["pointer"] = state.ProgramPointer;
    report["program"] = state.Program;
    report["user"] = state.UserMode;
    report["angle"] = AngleName(state);
    report["format"] = state.DisplayMode + " " + std::to_string(state.DisplayDigits);
    report["annunciators"] = LitAnnunciators(screen.Lit);
    report["messages"] = messages;
    report["returnstack"] = state.ReturnStack;
    report["programname"] = state.ProgramName;
    return report;
}

}  // namespace oskel::cli
