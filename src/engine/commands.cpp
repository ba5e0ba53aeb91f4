// The commands of the front ends' menus and windows, and the views they read.
#include <algorithm>
#include <optional>
#include <string>

#include "display/number_text.h"
#include "engine/calculator.h"
#include "engine/keystroke_decoder.h"

namespace oskel {

namespace {

// A number as people copy it: "1234.5", "1,5E3", "-1,234.50" (our own display with its
// group marks). Where both marks occur the last one is the radix; a mark that occurs more
// than once groups digits.
std::optional<double> ReadPastedNumber(std::string_view pasted) {
    std::string text(TrimmedKeycodes(pasted));  // without the blanks and line ends around it
    const std::size_t exponent = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = std::string_view(text).substr(0, exponent);
    const auto lastDot = mantissa.rfind('.');
    const auto lastComma = mantissa.rfind(',');
    char radix = '.';
    if (lastComma != std::string_view::npos && (lastDot == std::string_view::npos || lastComma > lastDot) &&
        std::ranges::count(mantissa, ',') == 1)
        radix = ',';
    else if (lastDot != std::string_view::npos && lastComma == std::string_view::npos &&
             std::ranges::count(mantissa, '.') > 1)
        radix = ',';  // "1.234.567": dots that group
    const char group = radix == '.' ? ',' : '.';
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i < exponent && text[i] == group) continue;
        plain += text[i] == radix && i < exponent ? '.' : text[i];
    }
    return ReadNumber(plain, '.');
}

}  // namespace

void Calculator::ReportFailure(const std::string& message) {
    HostRef.ShowMessage(message);
}

void Calculator::FormCreate(std::string_view firstArgument) {
    OnKeyCloses = firstArgument != "/s";
}

bool Calculator::FormCloseQuery() {
    return Guard([&] { return SaveOskel(); });
}

bool Calculator::PasteNumber(std::string_view text) {
    return Guard([&] {
        const std::optional<double> number = ReadPastedNumber(text);
        if (!number) {
            HostRef.ShowMessage("The clipboard holds no number.");
            return false;
        }
        FinishWaits();
        if (RunInProgress()) StopRun();
        if (ExponentEntry) EndExponentEntry();
        KeyBuffer.clear();
        SetNoShift();
        // As a keyed number: it lifts the stack unless ENTER or CLx has just freed X.
        if (StackLiftEnabled) Enter();
        Registers[0] = *number;
        EndOperation();
        LastKeyWasEnter = false;
        Display();
        return true;
    });
}

void Calculator::RadixmarkComma1Click() {
    Guard([&] { SetRadixMark(','); });
}

void Calculator::RadixMarkDot1Click() {
    Guard([&] { SetRadixMark('.'); });
}

void Calculator::SetRadixMark(char mark) {
    FinishWaits();
    RadixMark = mark;
    GroupMark = mark == '.' ? ',' : '.';
    HostRef.SetRadixMarkChecks(mark);
    Display();
}

void Calculator::grdProgSelectCell(int row) {
    Guard([&] {
        if (row < 0 || row >= static_cast<int>(Program.size())) return;
        FinishWaits();
        ProgramPointer = row + 1;
        UpdateFrmProg(false);
        Display();
    });
}

void Calculator::StopRun() {
    Guard([&] {
        if (!RunInProgress()) return;
        EndRun();
        KeyBuffer.clear();  // the last line must not prefix the next key
        UpdateFrmProg(false);
        Display();
    });
}

void Calculator::UpdateFrmProg(bool full) {
    ProgramWindowView.Capture(*this, full);
    HostRef.UpdateFrmProg(full);
}

void Calculator::UpdateRegisterWindows() {
    RegisterWindowView.Capture(*this, DecimalSeparator);
    HostRef.UpdateRegisterWindows();
}

}  // namespace oskel
