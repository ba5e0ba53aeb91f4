// FIX, SCI and ENG: the digit follows the prefix in the keycode string ("42 7 4").
#include <optional>
#include <string>

#include "engine/calculator.h"

namespace oskel {
namespace {

constexpr std::size_t DigitPosition = 5;
constexpr int MaxExponentFormatDigits = 6;  // SCI and ENG show at most six decimals

std::optional<int> FormatDigit(const std::string& keyBuffer) {
    if (keyBuffer.size() <= DigitPosition) return std::nullopt;
    const char c = keyBuffer[DigitPosition];
    if (c < '0' || c > '9') return std::nullopt;
    return c - '0';
}

// A malformed program line ("42 7 A" from a file) changes nothing.
void SetDisplayFormat(MachineState& state, const char* mode, int maxDigits) {
    const std::optional<int> digit = FormatDigit(state.KeyBuffer);
    if (!digit) return;
    state.DisplayDigits = *digit > maxDigits ? MaxExponentFormatDigits : *digit;
    state.DisplayMode = mode;
    state.EndOperation();
}

}  // namespace

void Calculator::fFix() {
    SetDisplayFormat(*this, "FIX", 9);
}

void Calculator::fSci() {
    SetDisplayFormat(*this, "SCI", MaxExponentFormatDigits);
}

void Calculator::fEng() {
    SetDisplayFormat(*this, "ENG", MaxExponentFormatDigits);
}

}  // namespace oskel
