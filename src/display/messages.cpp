// Messages on the display: errors, flashes, step previews and CLEAR PREFIX.
#include <string>

#include "display/message_texts.h"
#include "display/number_text.h"
#include "engine/calculator.h"

namespace oskel {
namespace {

// Durations in milliseconds, passed to BeginWait by the methods below.
constexpr unsigned ErrorMilliseconds = 1000;
constexpr unsigned FlashMilliseconds = 100;
constexpr unsigned StepPreviewMilliseconds = 500;
constexpr unsigned PrefixMilliseconds = 1000;

// The mantissa digits of a number text: no sign, no separator, no exponent, no leading zeros.
std::string MantissaDigits(std::string text, char decimalSeparator) {
    // Drops the exponent, then the separator, the sign and leading zeros: "-0.05E-3" becomes
    // "-0.05", then "-005", "005" and "5". Exactly "0" is kept.
    text = text.substr(0, text.find('E'));
    if (const auto separator = text.find(decimalSeparator); separator != std::string::npos)
        text.erase(separator, 1);
    if (const auto minus = text.find('-'); minus != std::string::npos) text.erase(minus, 1);
    if (text != "0") text.erase(0, text.find_first_not_of('0'));
    return text;
}

}  // namespace

// Stops a running program and timer 1, then shows the error, sends it to the host and the tape,
// and counts it.
void Calculator::Error(const std::string& text) {
    StopRequested = true;
    EnableTimer1(false);
    BeginWait(WaitKind::Message, ErrorMilliseconds);
    dShow(text);
    HostRef.MessageShown(text);
    PrintOnTape(text);
    ++ErrorsShown;
}

// Ends only an error message's wait; a flash, step preview or prefix wait keeps running.
void Calculator::EndErrorMessage() {
    if (Wait.Kind == WaitKind::Message) EndWait();
}

void Calculator::StdMsg(const std::string& text) {
    BeginWait(WaitKind::FlashShown, FlashMilliseconds);
    dShow(text);
    HostRef.MessageShown(text);
}

void Calculator::BlankAfterFlash() {
    BeginWait(WaitKind::FlashBlank, FlashMilliseconds);
    dShow(MessageText::Blank);
}

void Calculator::ShowProgStep(const std::string& text, bool carryOut) {
    BeginWait(carryOut ? WaitKind::StepToCarry : WaitKind::StepShown, StepPreviewMilliseconds);
    dShow(text);
    HostRef.MessageShown(text);
}

// The whole padded text is shown, but the host and tape get eleven characters: if the number text
// were "1.5", they would get " 1500000000".
void Calculator::fPrefix() {
    std::string text(1, ' ');
    text += MantissaDigits(GeneralNumberText(Registers[0], 15, DecimalSeparator), DecimalSeparator);
    text += "0000000000";
    BeginWait(WaitKind::Prefix, PrefixMilliseconds);
    dShow(text);
    HostRef.MessageShown(text.substr(0, 11));
    PrintOnTape(text.substr(0, 11));
}

}  // namespace oskel
