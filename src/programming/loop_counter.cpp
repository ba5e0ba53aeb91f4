#include "programming/loop_counter.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "display/number_text.h"

namespace oskel {

namespace {

// The value of a short run of decimal digits; nothing when it holds anything else.
std::optional<int> DigitsValue(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

LoopCounter ReadLoopCounter(double counter, char decimalSeparator) {
    std::string text = GeneralNumberText(counter, 15, decimalSeparator);
    std::size_t separator = text.find(decimalSeparator);
    if (separator == std::string::npos) {
        separator = text.size();
        text += decimalSeparator;
    }
    // The counter's decimals are read as text, so pad them to the five digits xxxyy.
    while (text.size() - separator - 1 < 5) text += '0';
    const std::string_view decimals = std::string_view(text).substr(separator + 1);

    LoopCounter result;
    result.Limit = DigitsValue(decimals.substr(0, 3)).value_or(0);
    result.Step = DigitsValue(decimals.substr(3, 2)).value_or(1);
    if (result.Step == 0) result.Step = 1;
    return result;
}

}  // namespace oskel
