/*
 * Keeps the display settings and the number text, and holds Output as the formatted text of that
 * input. Each setter stores one value and calls Update, which rebuilds Output through Formatted
 * and then raises OnChange. Assign sets the five refresh properties through Store and formats only
 * once. Its two-argument form copies Output from another formatter whose compared settings all
 * match, and skips formatting.
 */
#include "display/trdisplay.h"

#include "display/display_formats.h"
#include "display/number_text.h"

namespace oskel {

void TRDisplay::SetFormat(TFormats value) {
    FormatValue = value;
    Update();
}

void TRDisplay::SetRadixLength(int value) {
    RadixLengthValue = value;
    Update();
}

void TRDisplay::SetInput(const std::string& value) {
    InputValue = value;
    Update();
}

void TRDisplay::SetRadixMark(TRadixMarks value) {
    RadixMarkValue = value;
    Update();
}

void TRDisplay::SetNumberOfDigits(int value) {
    NumberOfDigitsValue = value;
    Update();
}

void TRDisplay::SetExponentSize(int value) {
    ExponentSizeValue = value;
    Update();
}

void TRDisplay::SetEditing(bool value) {
    EditingValue = value;
    Update();
}

void TRDisplay::Assign(RefreshSettings settings) {
    Store(std::move(settings));
    Update();
}

void TRDisplay::Assign(RefreshSettings settings, const TRDisplay& formatted) {
    // DecimalSeparator, NumberOfDigits and ExponentSize are not in the settings but still shape
    // the text, so they must match as well. Any difference falls back to a full format.
    const bool same = formatted.DecimalSeparator == DecimalSeparator &&
                      formatted.NumberOfDigitsValue == NumberOfDigitsValue &&
                      formatted.ExponentSizeValue == ExponentSizeValue &&
                      formatted.RadixLengthValue == settings.RadixLength &&
                      formatted.RadixMarkValue == settings.RadixMark &&
                      formatted.FormatValue == settings.Format &&
                      formatted.EditingValue == settings.Editing && formatted.InputValue == settings.Input;
    if (!same) return Assign(std::move(settings));
    Store(std::move(settings));
    Output = formatted.Output;
    // OnChange is raised here as Update would raise it, even though nothing was formatted.
    if (OnChange) OnChange(*this);
}

void TRDisplay::Store(RefreshSettings settings) {
    RadixLengthValue = settings.RadixLength;
    RadixMarkValue = settings.RadixMark;
    FormatValue = settings.Format;
    EditingValue = settings.Editing;
    InputValue = std::move(settings.Input);
}

void TRDisplay::Update() {
    Output = Formatted();
    if (OnChange) OnChange(*this);
}

std::string TRDisplay::Formatted() const {
    // Outside editing, the text format shows the input unchanged and never parses it.
    if (!EditingValue && FormatValue == TFormats::rfTXT) return InputValue;
    const auto value = ReadWideNumber(InputValue, DecimalSeparator);
    // Input that does not read as a number is shown as it stands.
    if (!value) return InputValue;

    // The group character is always the other mark: a comma radix groups with '.', a dot radix
    // with ','.
    const bool comma = RadixMarkValue == TRadixMarks::rmComma;
    const FormatSettings settings{.RadixLength = RadixLengthValue,
                                  .NumberOfDigits = NumberOfDigitsValue,
                                  .ExponentSize = ExponentSizeValue,
                                  .DecimalSeparator = DecimalSeparator,
                                  .RadixCharacter = comma ? ',' : '.',
                                  .GroupCharacter = comma ? '.' : ','};
    // While editing, the keyed text is formatted, not the parsed value, whatever the format.
    if (EditingValue) return EditingText(InputValue, settings);
    switch (FormatValue) {
        case TFormats::rfSCI:
            return SciText(*value, settings);
        case TFormats::rfENG:
            return EngText(*value, settings);
        // rfTXT never reaches here, because both of its cases return earlier, so this branch
        // serves rfFIX.
        default:
            return FixText(*value, settings);
    }
}

}  // namespace oskel
