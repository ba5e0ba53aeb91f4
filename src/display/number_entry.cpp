// Number entry: digits, the radix mark, CHS, EEX with its exponent field, and ←.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/decimal_conversion.h"
#include "display/number_text.h"
#include "engine/calculator.h"
#include "engine/keyboard.h"

namespace oskel {
namespace {

constexpr int RadixKey = Keycode::Radix;
constexpr std::size_t MaxEntryLength = 12;  // a leading minus sign is not counted
constexpr std::size_t DigitsAfterStart = 10;

// The entry text without its leading minus sign.
std::string_view Unsigned(std::string_view entry) {
    if (!entry.empty() && entry.front() == '-') entry.remove_prefix(1);
    return entry;
}

// Ten digits fit before the separator, and ten after it as far as twelve characters allow.
bool HasRoomForDigit(std::string_view entry, char decimalSeparator) {
    const std::string_view digits = Unsigned(entry);
    const auto separator = digits.find(decimalSeparator);
    const std::size_t limit = DigitsAfterStart + (separator == std::string_view::npos ? 0 : separator + 1);
    return digits.size() < std::min(limit, MaxEntryLength);
}

void ToggleLeadingMinus(std::string& text) {
    if (!text.empty() && text.front() == '-') {
        text.erase(0, 1);
    } else {
        text.insert(0, 1, '-');
    }
}

int ExponentValue(const std::string& exponentText) {
    if (exponentText.size() != 3) return 0;
    const int magnitude = (exponentText[1] - '0') * 10 + (exponentText[2] - '0');
    return exponentText[0] == '-' ? -magnitude : magnitude;
}

// The keyed mantissa is a short decimal, so scaling it in decimal makes 1.5 EEX 20 the
// double nearest to 1.5E20, with no rounding of its own in between.
double ScaledByPowerOfTen(double mantissa, int exponent) {
    if (!std::isfinite(mantissa)) return mantissa;
    DecimalNumber decimal = ShortestDecimal(mantissa);
    decimal.Point += exponent;
    return NearestDouble(decimal).value_or(mantissa);
}

}  // namespace

void Calculator::DigitKey(int number) {
    if (ExponentEntry) {
        // The radix key has no place in an exponent.
        if (number == RadixKey || ExponentText.size() != 3) return;
        ExponentText[1] = ExponentText[2];
        ExponentText[2] = static_cast<char>('0' + number);
        return;
    }
    if (EntryInProgress) {
        if (number == RadixKey) {
            AddRadix();
        } else if (HasRoomForDigit(EntryText, DecimalSeparator)) {
            EntryText += static_cast<char>('0' + number);
        }
    } else {
        if (StackLiftEnabled) Enter();
        EntryText = number == RadixKey ? "0" : std::string(1, static_cast<char>('0' + number));
        if (number == RadixKey) AddRadix();
        EntryInProgress = true;
    }
    Registers[0] = ReadNumber(EntryText, DecimalSeparator).value_or(0.0);
    KeyBuffer.clear();
}

void Calculator::AddRadix() {
    if (EntryText.find(DecimalSeparator) != std::string::npos) return;
    if (Unsigned(EntryText).size() >= MaxEntryLength) return;
    EntryText += DecimalSeparator;
}

void Calculator::ChangeSign() {
    Registers[0] = Registers[0] * -1;
    if (EntryInProgress) {
        // Every keyed character stays, so the keys that follow go on building this number.
        if (!EntryText.empty()) ToggleLeadingMinus(EntryText);
        return;
    }
    EntryTextFromX();
    StackLiftEnabled = true;
}

void Calculator::ChangeExponentSign() {
    if (ExponentText.empty()) return;
    ExponentText[0] = ExponentText[0] == ' ' ? '-' : ' ';
}

void Calculator::StartEEX() {
    ExponentText = " 00";
    if (!EntryInProgress) {
        if (!LastKeyWasEnter) Enter();
        Registers[0] = 1;
    }
    ExponentEntry = true;
    Display();
}

void Calculator::EEX() {
    Registers[0] = ScaledByPowerOfTen(Registers[0], ExponentValue(ExponentText));
    EntryTextFromX();
    EndOperation();
}

void Calculator::EntryTextFromX() {
    EntryText = GeneralNumberText(Registers[0], 15, DecimalSeparator).substr(0, MaxEntryLength);
}

void Calculator::RemoveDigit() {
    if (OperatingMode == ProgramMode) return DeleteProgramStep();
    if (!EntryInProgress) {
        Registers[0] = 0;
        return;
    }
    if (!EntryText.empty()) EntryText.pop_back();
    if (EntryText.empty()) {
        Registers[0] = 0;
        EntryInProgress = false;
        return;
    }
    if (const auto value = ReadNumber(EntryText, DecimalSeparator)) {
        Registers[0] = *value;
    } else {
        // Only "-" is left: the next digit starts afresh, without a push.
        Registers[0] = 0;
        EntryText.clear();
    }
}

}  // namespace oskel
