#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/keyboard.h"
#include "engine/keystroke_decoder.h"
#include "engine/operation_table.h"
#include "engine/short_text.h"

namespace oskel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "n" names Rn and "48 n" (. n) names R.n, that is Memory index 10 + n.
std::optional<int> RegisterIndex(std::string_view operand) {
    if (operand.size() == 1 && IsDigit(operand[0])) return operand[0] - '0';
    if (operand.size() == 4 && StartsWith(operand, "48 ") && IsDigit(operand[3]))
        return 10 + (operand[3] - '0');
    return std::nullopt;
}

// The operand the sequence carries after its prefix. Nothing when the sequence is not
// the operation's own, as for a program line "26 5 44" that only a file can hold.
std::optional<int> ReadOperand(const OperandEntry& entry, std::string_view sequence) {
    if (entry.FixedIndex >= 0)
        return SameText(sequence, entry.Prefix) ? std::optional(entry.FixedIndex) : std::nullopt;
    if (!StartsWith(sequence, entry.Prefix)) return std::nullopt;
    const std::string_view operand = sequence.substr(entry.Prefix.size());
    if (entry.FlagOperand) {
        if (operand.size() == 1 && IsDigit(operand[0])) return operand[0] - '0';
        return std::nullopt;
    }
    return RegisterIndex(operand);
}

}  // namespace

void Calculator::EndExponentEntry() {
    if (!ExponentEntry) return;
    EEX();
    ExponentEntry = false;
}

void Calculator::Execute(int number) {
    if (const std::string_view trimmed = TrimmedKeycodes(KeyBuffer); trimmed.size() != KeyBuffer.size())
        KeyBuffer = std::string(trimmed);
    // Every operation but the keys of number entry sees the finished exponent in X.
    if (!IsNumberEntryKey(number)) EndExponentEntry();

    if ((number >= 0 && number <= 9) || number == 48) return DigitKey(number);
    if (number == 16) return ExponentEntry ? ChangeExponentSign() : ChangeSign();
    if (number == Keycode::On) {
        EnableTimer1(false);
        return OnKeyCloses ? HostRef.CloseApplication() : HostRef.HideApplication();
    }
    if (const UserKeyEntry* key = FindUserKey(number))
        return (this->*(UserMode ? key->InUserMode : key->Normal))();
    if (const OperandEntry* entry = FindOperandOperation(number)) {
        const std::optional<int> operand = ReadOperand(*entry, KeyBuffer);
        if (!operand) return;
        if (entry->Register) return (this->*entry->Register)(*operand, Registers[0]);
        return (this->*entry->Index)(*operand);
    }
    if (const Operation operation = FindOperation(number)) return (this->*operation)();
    if (number == InvalidSequence) return;
    HostRef.ShowMessage("Undeclared function " + std::to_string(number));
}

}  // namespace oskel
