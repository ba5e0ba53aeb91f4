// The commands of the front ends' menus and windows, and the views they read.
#include <optional>
#include <string>
#include <vector>

#include "display/number_text.h"
#include "engine/calculator.h"
#include "engine/keyboard.h"
#include "engine/keystroke_decoder.h"

namespace oskel {

namespace {

// A text that is one number as people write it: a sign, digits with at most one radix mark
// ("." or ","), an optional exponent. Its plain form has "." as its radix. A mark that is the
// display's group mark with just three digits after it ("1,234") could be either, so it is
// refused rather than guessed.
std::optional<std::string> PlainNumber(std::string_view text, char groupMark) {
    std::string plain;
    std::size_t at = 0;
    const auto take = [&](std::string_view allowed) {
        const bool taken = at < text.size() && allowed.find(text[at]) != std::string_view::npos;
        if (taken) plain += text[at++];
        return taken;
    };
    const auto digits = [&] {
        std::size_t count = 0;
        while (take("0123456789")) ++count;
        return count;
    };
    take("+-");
    std::size_t mantissaDigits = digits();
    if (take(".,")) {
        const bool groupLike = plain.back() == groupMark;
        plain.back() = '.';
        const std::size_t fractionDigits = digits();
        if (groupLike && fractionDigits == 3) return std::nullopt;
        mantissaDigits += fractionDigits;
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (take("eE")) {
        take("+-");
        if (digits() == 0) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    return plain;
}

// The calculator's own copy of a number of 1,000 or more, its digits grouped by threes
// ("-1,234.5000"; "-1.234,5000" with the comma as radix), without its group marks. Taken only whole, with its
// radix mark, so Copy then Paste gives the number back while "1,234" or "1.234.5" are never guessed at.
std::optional<std::string> WithoutGroupMarks(std::string_view text, char radixMark, char groupMark) {
    const std::size_t radix = text.find(radixMark);
    if (radix == std::string_view::npos || text.find(groupMark) >= radix) return std::nullopt;
    const std::size_t sign = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    std::string plain(text.substr(0, sign));
    std::string_view whole = text.substr(sign, radix - sign);
    for (std::size_t group = 0;; ++group) {
        const std::size_t mark = whole.find(groupMark);
        const std::string_view digits = whole.substr(0, mark);
        const bool fits = group == 0 ? !digits.empty() && digits.size() <= 3 : digits.size() == 3;
        if (!fits) return std::nullopt;
        plain += digits;
        if (mark == std::string_view::npos) break;
        whole.remove_prefix(mark + 1);
    }
    plain += text.substr(radix);
    return plain;
}

// A pasted text, blanks and line ends around it, that is one number: as people write it, or
// as the calculator copied it. Anything else is refused, never guessed.
std::optional<std::string> PlainPastedNumber(std::string_view pasted, char radixMark, char groupMark) {
    const std::string_view text = TrimmedKeycodes(pasted);
    if (auto plain = PlainNumber(text, groupMark)) return plain;
    const std::optional<std::string> ungrouped = WithoutGroupMarks(text, radixMark, groupMark);
    return ungrouped ? PlainNumber(*ungrouped, groupMark) : std::nullopt;
}

// The keys that key a plain number text in: digits and radix, CHS for a negative mantissa,
// then EEX, the exponent's digits and CHS for a negative exponent.
std::vector<int> NumberKeys(std::string_view plain) {
    std::vector<int> keys;
    bool negative = false;
    const auto endPart = [&] {
        if (negative) keys.push_back(Keycode::ChangeSign);
        negative = false;
    };
    for (const char c : plain) {
        if (c == '-') {
            negative = true;
        } else if (c >= '0' && c <= '9') {
            keys.push_back(c - '0');
        } else if (c == '.') {
            keys.push_back(Keycode::Radix);
        } else if (c == 'e' || c == 'E') {
            endPart();
            keys.push_back(Keycode::Eex);
        }
    }
    endPart();
    return keys;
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
        const std::optional<std::string> plain = PlainPastedNumber(text, RadixMark, GroupMark);
        const std::optional<double> number = plain ? ReadNumber(*plain, '.') : std::nullopt;
        if (!number) {
            HostRef.ShowMessage("The clipboard holds no number.");
            return false;
        }
        InterruptForCommand();
        if (OperatingMode == ProgramMode) {
            KeyInProgram(NumberKeys(*plain));
            return true;
        }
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

void Calculator::InterruptForCommand() {
    FinishWaits();
    if (!RunInProgress()) return;
    EndRun();
    KeyBuffer.clear();
    UpdateFrmProg(false);
}

// A pending shift or an unfinished sequence would make the first key part of another step.
// A key whose step is refused (program memory full) ends the keying.
void Calculator::KeyInProgram(const std::vector<int>& keys) {
    KeyBuffer.clear();
    SetNoShift();
    for (const int keycode : keys) {
        const std::size_t linesBefore = Program.size();
        Frame21tb1Click(keycode);
        if (OperatingMode != ProgramMode || Program.size() == linesBefore) break;
    }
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
    if (HoldingProgramRefresh) {
        HeldProgramRefresh = HeldProgramRefresh.value_or(false) || full;
        return;
    }
    ProgramWindowView.Capture(*this, full);
    HostRef.UpdateFrmProg(full);
}

void Calculator::UpdateRegisterWindows() {
    RegisterWindowView.Capture(*this, DecimalSeparator);
    HostRef.UpdateRegisterWindows();
}

}  // namespace oskel
