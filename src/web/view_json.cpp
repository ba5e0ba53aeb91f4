/*
 * Turns the calculator's current views into compact JSON texts, built fresh on each call.
 * DisplayJson packs each digit into one integer and reads each annunciator's flag through a member
 * pointer from the shared annunciator table. It also adds spoken and plain texts, the shift keys
 * and the run and mode flags. ProgramJson clamps the requested window of rows before reading them.
 * Every result passes through Dump, so bytes that are not UTF-8 never stop a view from reaching
 * the page.
 */
#include "web/view_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "display/face_layout.h"
#include "display/screen_text.h"

namespace oskel::web {

namespace {

using nlohmann::json;

json Rows(const std::vector<ValueRow>& rows) {
    json array = json::array();
    // Rows keep the view's order, each row as a [label, value] pair.
    for (const ValueRow& row : rows) array.push_back(json::array({row.Label, row.Value}));
    return array;
}

// Texts from outside (a program's lines, its name) may hold bytes that are no UTF-8:
// they are replaced rather than refused.
std::string Dump(const json& value) {
    // An indent of -1 makes the output compact; replace puts U+FFFD in place of each invalid byte
    // rather than throwing.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string DisplayJson(const CalculatorFace& calculator) {
    const DisplayModel& screen = calculator.Screen();
    json digits = json::array();
    for (const DigitState& digit : screen.Digits)
        digits.push_back(digit.Segments | (digit.Point ? 1 << 7 : 0) | (digit.Tail ? 1 << 8 : 0));
    json lit = json::object();
    for (const AnnunciatorPlace& place : AnnunciatorPlaces())
        lit[std::string(place.Name)] = screen.Lit.*place.Lit;
    const MachineState& state = calculator.State();
    return Dump({{"digits", std::move(digits)},
                 {"lit", std::move(lit)},
                 {"spoken", SpokenScreenText(screen)},
                 {"litText", LitAnnunciatorText(screen.Lit)},
                 {"text", ScreenText(screen)},
                 {"fShift", state.FShift},
                 {"gShift", state.GShift},
                 {"running", calculator.RunInProgress()},
                 {"programMode", state.OperatingMode == ProgramMode},
                 {"radixMark", std::string(1, state.RadixMark)},
                 {"showRunning", state.ShowRunningMessage},
                 {"fullSpeed", state.RunAtFullSpeed}});
}

std::string RegistersJson(const CalculatorFace& calculator) {
    const RegisterView& view = calculator.RegisterWindows();
    return Dump({{"stack", Rows(view.RegisterRows())}, {"memory", Rows(view.MemoryRows())}});
}

std::string ProgramJson(const CalculatorFace& calculator, int first, int count) {
    const ProgramView& view = calculator.ProgramWindow();
    json flags = json::array();
    // There are ten flag cells, 0 to 9, always all sent.
    for (int flag = 0; flag < 10; ++flag) flags.push_back(view.FlagCell(flag));
    json rows = json::array();
    // Negative values are taken as 0, and the end is clipped to RowCount. For example, RowCount
    // 50, first 45 and count 10 gives rows 45 to 49; first -3 with count 5 gives rows 0 to 4.
    const int end = std::min(view.RowCount(), std::max(first, 0) + std::max(count, 0));
    for (int row = std::max(first, 0); row < end; ++row) {
        const ProgramRow shown = view.Row(row);
        rows.push_back(json::array({shown.Step, shown.Line, shown.Mnemonic}));
    }
    return Dump({{"name", view.ProgramName()},
                 {"rowCount", view.RowCount()},
                 {"current", view.CurrentRow()},
                 {"first", std::max(first, 0)},
                 {"flags", std::move(flags)},
                 {"rows", std::move(rows)}});
}

std::string TapeJson(const CalculatorFace& calculator) {
    json lines = json::array();
    // Lines go in the order Lines() gives, with no limit on their number.
    for (const std::string& line : calculator.Tape().Lines()) lines.push_back(line);
    return Dump(lines);
}

}  // namespace oskel::web
