/*
 * Turns a display model into text. ScreenText writes each position's character and its point,
 * SpokenScreenText squeezes the blanks of that text, and LitAnnunciatorText names the lit
 * annunciators in a fixed order.
 */
#include "display/screen_text.h"

#include <initializer_list>
#include <utility>

namespace oskel {

std::string ScreenText(const DisplayModel& screen) {
    std::string text;
    for (std::size_t i = 0; i < screen.Digits.size(); ++i) {
        const char character = screen.Characters[i];
        text += character == '\0' ? ' ' : character;
        const DigitState& digit = screen.Digits[i];
        if (digit.Point) text += digit.Tail ? ',' : '.';
    }
    // When every position is blank, npos + 1 wraps to zero and the text ends up empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string SpokenScreenText(const DisplayModel& screen) {
    std::string spoken;
    bool blankPending = false;
    for (const char character : ScreenText(screen)) {
        if (character == ' ') {
            // A blank only means one separator is owed to the next character, so none is owed at
            // the start and none is written at the end.
            blankPending = !spoken.empty();
            continue;
        }
        if (std::exchange(blankPending, false)) spoken += ' ';
        spoken += character;
    }
    return spoken;
}

std::string LitAnnunciatorText(const Annunciators& lit) {
    std::string text;
    const auto add = [&text](const char* word) {
        if (!text.empty()) text += ' ';
        text += word;
    };
    for (const auto& [on, word] : {std::pair{lit.F, "f"}, std::pair{lit.G, "g"}, std::pair{lit.User, "USER"}})
        if (on) add(word);
    if (lit.Rad) add(lit.Grad ? "GRAD" : "RAD");
    if (lit.Prgm) add("PRGM");
    return text;
}

}  // namespace oskel
