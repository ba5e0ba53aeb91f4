// The paper tape: what a printing calculator prints of the keys pressed in run mode.
#include <string>

#include "display/mnemonic_table.h"
#include "display/number_text.h"
#include "engine/calculator.h"
#include "engine/keyboard.h"
#include "engine/keystroke_decoder.h"
#include "engine/operation_table.h"
#include "engine/same_number.h"

namespace oskel {

namespace {

constexpr int BackspaceKey = 35;
constexpr int ChangeSignKey = 16;

}  // namespace

void Calculator::PrintOnTape(std::string line) {
    TapeRoll.Print(line);
    HostRef.TapePrinted(line);
}

void Calculator::ClearTape() {
    Guard([&] {
        TapeRoll.Clear();
        HostRef.TapeReset();
    });
}

// X as the display shows it in the current format, without the blanks after it: the blank
// of a positive sign stays, so that the numbers line up.
std::string Calculator::TapeNumber() {
    TapeFormatter.SetSystemDecimalSeparator(DecimalSeparator);
    TapeFormatter.Assign(NumberDisplaySettings(false));
    std::string text = TapeFormatter.OutputString();
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// In USER mode the keys A .. E run their labels, and f gives their functions.
std::string Calculator::TapeKeyName(std::string_view keys) const {
    if (UserMode && keys.size() == 2 && keys >= "11" && keys <= "15")
        return std::string(1, "ABCDE"[keys[1] - '1']);
    if (UserMode && keys.size() == 5 && keys.starts_with("42 1") && keys.back() >= '1' && keys.back() <= '5')
        return KeyMnemonic(keys.substr(3));
    return KeyMnemonic(keys);
}

// The keys of number entry print nothing of their own: the number prints with the key
// that ends its entry.
Calculator::TapeMark Calculator::PrintKeyOnTape(int number) {
    PrintRunEndOnTape();
    const bool keying = EntryInProgress || ExponentEntry;
    const bool editsEntry = (IsNumberEntryKey(number) && number != ChangeSignKey) ||
                            (keying && (number == ChangeSignKey || number == BackspaceKey));
    // ON switches the calculator off: nothing to print.
    if (editsEntry || number == Keycode::On) return {};
    EndExponentEntry();  // as the operation would first: X holds the number keyed
    std::string_view keys = TrimmedKeycodes(KeyBuffer);
    // A key that ends an exponent stands last in the sequence of the exponent's keys.
    if (keys.starts_with("26 ")) keys.remove_prefix(keys.rfind(' ') + 1);
    PrintOnTape(TapeKeyLine(keying ? TapeNumber() : std::string(), TapeKeyName(keys)));
    return {.Printed = true,
            .X = Registers[0],
            .LastX = LastX,
            .Format = DisplayMode + std::to_string(DisplayDigits),
            .Errors = ErrorsShown};
}

// A result prints when the operation changed X or LAST X, or the display format, and
// showed no error; the result of a program run prints when the run ends.
void Calculator::PrintResultOnTape(const TapeMark& before) {
    if (!before.Printed || ErrorsShown != before.Errors) return;
    if (RunInProgress()) {
        TapeAwaitsRunEnd = true;
        return;
    }
    const bool computed = !SameNumber(Registers[0], before.X) || !SameNumber(LastX, before.LastX);
    if (computed || DisplayMode + std::to_string(DisplayDigits) != before.Format)
        PrintOnTape(TapeResultLine(TapeNumber()));
}

void Calculator::PrintRunEndOnTape() {
    if (!TapeAwaitsRunEnd || RunInProgress()) return;
    TapeAwaitsRunEnd = false;
    PrintOnTape(TapeResultLine(TapeNumber()));
}

}  // namespace oskel
