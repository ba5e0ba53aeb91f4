#pragma once

#include <functional>
#include <string>

namespace oskel {

enum class TFormats { rfFIX, rfSCI, rfENG, rfTXT };
enum class TRadixMarks { rmDot, rmComma };

// The number formatter: turns a number text into the text of the eleven-position display
// in FIX, SCI or ENG, or in the editing format while a number is being keyed.
class TRDisplay {
public:
    using TOnChangeEvent = std::function<void(const TRDisplay&)>;

    // The five properties a display refresh sets.
    struct RefreshSettings {
        int RadixLength = 4;
        TRadixMarks RadixMark = TRadixMarks::rmComma;
        TFormats Format = TFormats::rfFIX;
        bool Editing = false;
        std::string Input;
    };

    explicit TRDisplay(char systemDecimalSeparator = '.') : DecimalSeparator(systemDecimalSeparator) {}

    // Every setter stores its value and formats again, then raises OnChange.
    void SetFormat(TFormats value);
    void SetRadixLength(int value);
    void SetInput(const std::string& value);
    void SetRadixMark(TRadixMarks value);
    void SetNumberOfDigits(int value);
    void SetExponentSize(int value);
    void SetEditing(bool value);
    // Sets the five refresh properties and formats once, so OnChange is raised once.
    void Assign(RefreshSettings settings);
    // As Assign, but takes the text from `formatted` when it holds these very settings: one
    // number in one format is formatted once.
    void Assign(RefreshSettings settings, const TRDisplay& formatted);
    void SetSystemDecimalSeparator(char value) { DecimalSeparator = value; }

    TOnChangeEvent OnChange;

    TFormats Format() const { return FormatValue; }
    int RadixLength() const { return RadixLengthValue; }
    const std::string& Input() const { return InputValue; }
    TRadixMarks RadixMark() const { return RadixMarkValue; }
    int NumberOfDigits() const { return NumberOfDigitsValue; }
    int ExponentSize() const { return ExponentSizeValue; }
    bool Editing() const { return EditingValue; }
    const std::string& OutputString() const { return Output; }

private:
    void Store(RefreshSettings settings);  // the five refresh properties, without formatting
    void Update();
    std::string Formatted() const;

    char DecimalSeparator;
    TFormats FormatValue = TFormats::rfFIX;
    int RadixLengthValue = 4;
    std::string InputValue;
    TRadixMarks RadixMarkValue = TRadixMarks::rmComma;
    int NumberOfDigitsValue = 11;
    int ExponentSizeValue = 2;
    bool EditingValue = false;
    std::string Output;
};

}  // namespace oskel
