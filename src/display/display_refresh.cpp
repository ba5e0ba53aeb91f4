// The display refresh: the number or the program step, the exponent field, the annunciators.
#include <algorithm>
#include <string>

#include "display/digit_writer.h"
#include "display/message_texts.h"
#include "display/number_text.h"
#include "display/step_display_table.h"
#include "engine/calculator.h"
#include "engine/same_number.h"

namespace oskel {
namespace {

// Zero-based index 6 is the seventh digit. ShowNumber blanks indices 6 and 7 and writes up to
// three exponent characters at 8 to 10, the last of the eleven digits.
constexpr std::size_t ExponentFieldStart = 6;  // the exponent keeps positions 7 to 11

// Fix, and any value the switch does not list, falls through to rfFIX.
TFormats FormatOf(DisplayFormat format) {
    switch (format) {
        case DisplayFormat::Sci:
            return TFormats::rfSCI;
        case DisplayFormat::Eng:
            return TFormats::rfENG;
        case DisplayFormat::Fix:
            break;
    }
    return TFormats::rfFIX;
}

}  // namespace

void Calculator::dShow(std::string_view text) {
    WriteText(Lcd, text);
    HostRef.DisplayChanged();
}

void Calculator::Display() {
    // During a wait the refresh is put off, and DisplayHeld records that one is owed.
    if (Wait.Kind != WaitKind::None) {
        DisplayHeld = true;
        return;
    }
    DisplayHeld = false;
    PrintRunEndOnTape();
    if (OperatingMode == ProgramMode) {
        ShowProgramStepLine();
    } else {
        ShowNumber();
    }
    UpdateRegisterWindows();
    // RAD is lit for grads too, so the G placed right-aligned before it reads GRAD.
    Lcd.Lit = Annunciators{.User = UserMode,
                           .F = FShift,
                           .G = GShift,
                           .Grad = Grads,
                           .Rad = Rads || Grads,
                           .Prgm = OperatingMode == ProgramMode};
    // The host hears of the change once, after the digits and annunciators are all written.
    HostRef.DisplayChanged();
}

TRDisplay::RefreshSettings Calculator::NumberDisplaySettings(bool asKeyed) const {
    // Only keyed text that is still being entered is shown as keyed; otherwise the refresh formats
    // X's text.
    const bool editing = asKeyed && EntryInProgress && !EntryText.empty();
    return {.RadixLength = DisplayDigits,
            .RadixMark = RadixMark == '.' ? TRadixMarks::rmDot : TRadixMarks::rmComma,
            .Format = FormatOf(Format()),
            .Editing = editing,
            .Input = editing ? EntryText : XText()};
}

const std::string& Calculator::XText() const {
    const double x = Registers[0];
    // The cached text is remade when it is empty, when X is no longer the same number by
    // SameNumber, or when the separator changed; const callers still refresh it.
    if (XTextMade.Text.empty() || !SameNumber(x, XTextMade.Value) || XTextMade.Separator != DecimalSeparator)
        XTextMade = {
            .Value = x, .Separator = DecimalSeparator, .Text = GeneralNumberText(x, 15, DecimalSeparator)};
    return XTextMade.Text;
}

void Calculator::ShowNumber() {
    RDisplay1.Assign(NumberDisplaySettings(), TapeFormatter);  // the tape has often just printed X
    // In Running mode, or without exponent entry, the refresh's own digits stand. Otherwise the
    // keyed exponent overwrites the field: ExponentText "12" writes '1', '2' and a blank at
    // indices 8 to 10, and a fourth character would be dropped.
    if (OperatingMode == Running || !ExponentEntry) return;
    WriteCharacter(Lcd, ExponentFieldStart, ' ');
    WriteCharacter(Lcd, ExponentFieldStart + 1, ' ');
    for (std::size_t i = 0; i < 3; ++i) {
        WriteCharacter(Lcd, ExponentFieldStart + 2 + i, i < ExponentText.size() ? ExponentText[i] : ' ');
    }
}

void Calculator::ShowProgramStepLine() {
    if (Program.empty() || ProgramPointer <= 0) return dShow(MessageText::StepZero);
    // The line is a blank, the step number, a hyphen and then the line's own display text.
    std::string text(1, ' ');
    text += StepNumber(ProgramPointer);
    text += '-';
    // A pointer past the last line shows its number alone.
    if (ProgramPointer <= static_cast<int>(Program.size()))
        text += ProgramLineDisplayText(Program[ProgramPointer - 1]);
    dShow(text);
}

std::string Calculator::ClipboardText() const {
    const std::string& text = RDisplay1.OutputString();
    const auto first = text.find_first_not_of(' ');
    // An all-blank display copies as an empty string.
    if (first == std::string::npos) return {};
    // Leading and trailing blanks are cut, so "  -1.5  " copies as "-1.5".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void Calculator::Copytoclipboard1Click() {
    Guard([&] { HostRef.SetClipboardText(ClipboardText()); });
}

}  // namespace oskel
