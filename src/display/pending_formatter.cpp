// The formatter and number texts, not built yet.
#include "display/number_text.h"
#include "display/trdisplay.h"

namespace oskel {

std::string GeneralNumberText(long double, int, char) { return "0"; }
std::string ExponentNumberText(long double, int, char) { return "0.000000000E+0"; }
std::optional<long double> ReadNumber(std::string_view, char) { return std::nullopt; }
double RoundDecimals(long double x, int) { return static_cast<double>(x); }

// Each setter stores its value, then calls Update, so OnChange sees the new state after every
// single change.
void TRDisplay::SetFormat(TFormats value) { FormatValue = value; Update(); }
void TRDisplay::SetRadixLength(int value) { RadixLengthValue = value; Update(); }
void TRDisplay::SetInput(const std::string& value) { InputValue = value; Update(); }
void TRDisplay::SetRadixMark(TRadixMarks value) { RadixMarkValue = value; Update(); }
void TRDisplay::SetNumberOfDigits(int value) { NumberOfDigitsValue = value; Update(); }
void TRDisplay::SetExponentSize(int value) { ExponentSizeValue = value; Update(); }
void TRDisplay::SetEditing(bool value) { EditingValue = value; Update(); }
// Output copies InputValue as it is. OnChange is called only when it is set.
void TRDisplay::Update() {
    Output = InputValue;
    if (OnChange) OnChange(*this);
}

}  // namespace oskel
