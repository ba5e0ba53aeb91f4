#include "display/screen_text.h"

namespace oskel {

std::string ScreenText(const DisplayModel& screen) {
    std::string text;
    for (std::size_t i = 0; i < screen.Digits.size(); ++i) {
        const char character = screen.Characters[i];
        text += character == '\0' ? ' ' : character;
        const DigitState& digit = screen.Digits[i];
        if (digit.Point) text += digit.Tail ? ',' : '.';
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace oskel
