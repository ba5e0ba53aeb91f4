// Messages on the display: errors, flashes, step previews and CLEAR PREFIX.
#include <string>

#include "display/message_texts.h"
#include "display/number_text.h"
#include "engine/calculator.h"

namespace oskel {
namespace {

constexpr unsigned ErrorMilliseconds = 1000;
constexpr unsigned FlashMilliseconds = 100;
constexpr unsigned StepPreviewMilliseconds = 500;
constexpr unsigned PrefixMilliseconds = 1000;

// The mantissa digits of a number text: no sign, no separator, no exponent, no leading zeros.
std::string MantissaDigits(std::string text, char decimalSeparator) {
    text = text.substr(0, text.find('E'));
    if (const auto separator = text.find(decimalSeparator); separator != std::string::npos)
        text.erase(separator, 1);
    if (const auto minus = text.find('-'); minus != std::string::npos) text.erase(minus, 1);
    if (text != "0") text.erase(0, text.find_first_not_of('0'));
    return text;
}

}  // namespace

void Calculator::Error(const std::string& text) {
    StopRequested = true;
    EnableTimer1(false);
    dShow(text);
    HostRef.MessageShown(text);
    PrintOnTape(text);
    const std::uint64_t message = ++ErrorsShown;
    ShowingError = message;
    Delay(ErrorMilliseconds);
    // A key pressed meanwhile has ended the message (and acted): nothing is left to do.
    if (ShowingError == message) EndErrorMessage();
}

void Calculator::EndErrorMessage() {
    if (ShowingError == 0) return;
    ShowingError = 0;
    Display();
    OperatingMode = RunMode;
    KeyBuffer.clear();
    EndOperation();
}

void Calculator::StdMsg(const std::string& text) {
    dShow(text);
    HostRef.MessageShown(text);
    Delay(FlashMilliseconds);
    dShow(MessageText::Blank);
    Delay(FlashMilliseconds);
}

void Calculator::ShowProgStep(const std::string& text) {
    dShow(text);
    HostRef.MessageShown(text);
    Delay(StepPreviewMilliseconds);
}

void Calculator::Delay(unsigned milliseconds) {
    if (!LineInProgress) {
        HostRef.Delay(milliseconds);
        return;
    }
    // A program line that waits (its error message, a pause) counts as done for a key pressed
    // meanwhile: the pointer stands past the line, so SST goes on with the next line and a GTO
    // or a new run lands where it should once the line's own step past it is taken back.
    const unsigned replacements = ProgramReplacements;
    ++ProgramPointer;
    HostRef.Delay(milliseconds);
    if (ProgramReplacements == replacements) --ProgramPointer;
}

void Calculator::fPrefix() {
    std::string text(1, ' ');
    text += MantissaDigits(GeneralNumberText(Registers[0], 15, DecimalSeparator), DecimalSeparator);
    text += "0000000000";
    dShow(text);
    HostRef.MessageShown(text.substr(0, 11));
    PrintOnTape(text.substr(0, 11));
    Delay(PrefixMilliseconds);
    EndOperation();
}

}  // namespace oskel
