/*
 * Writes characters onto the DisplayModel's eleven positions, setting each position's segments
 * from SegmentsOf together with the character.
 */
#include "display/digit_writer.h"

#include "display/segment_table.h"

namespace oskel {

void WriteCharacter(DisplayModel& lcd, std::size_t position, char c) {
    if (position >= DigitCount) return;
    lcd.Digits[position] = DigitState{.Segments = SegmentsOf(c)};
    lcd.Characters[position] = c;
}

void WriteText(DisplayModel& lcd, std::string_view text) {
    // Every position is blanked first, so those the text does not reach stay blank.
    lcd.Digits.fill(DigitState{.Segments = SegmentsOf(' ')});
    lcd.Characters.fill(' ');
    std::size_t position = 0;  // where the next character goes
    for (const char c : text) {
        if (c == '.' || c == ',') {
            // A leading separator has no digit to mark and is dropped.
            if (position == 0) continue;
            DigitState& digit = lcd.Digits[position - 1];
            digit.Point = true;
            digit.Tail = c == ',';
            continue;
        }
        // Separators are handled before this check, so one right after the eleventh character
        // still lights its point.
        if (position == DigitCount) break;  // the rest, separators included, is cut off
        WriteCharacter(lcd, position++, c);
    }
}

}  // namespace oskel
