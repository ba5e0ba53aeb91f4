// Operations not built yet: each reports itself instead of doing nothing.
#include "engine/calculator.h"

namespace oskel {

// Each operation passes its own name to PendingOperation, so the reported name matches the member
// called. Keep the two in step when renaming.
void Calculator::AddRadix() {
    PendingOperation("AddRadix");
}

void Calculator::ChangeSign() {
    PendingOperation("ChangeSign");
}

void Calculator::StartEEX() {
    PendingOperation("StartEEX");
}

void Calculator::EEX() {
    PendingOperation("EEX");
}

void Calculator::RemoveDigit() {
    PendingOperation("RemoveDigit");
}

void Calculator::fFix() {
    PendingOperation("fFix");
}

void Calculator::fSci() {
    PendingOperation("fSci");
}

void Calculator::fEng() {
    PendingOperation("fEng");
}

// Unlike its neighbours, this takes no action and reports nothing.
void Calculator::dShow(std::string_view) {}

void Calculator::Display() {
    PendingOperation("Display");
}

void Calculator::Error(const std::string&) {
    PendingOperation("Error");
}

void Calculator::StdMsg(const std::string&) {
    PendingOperation("StdMsg");
}

void Calculator::ShowProgStep(const std::string&) {
    PendingOperation("ShowProgStep");
}

void Calculator::Delay(unsigned) {
    PendingOperation("Delay");
}

void Calculator::fPrefix() {
    PendingOperation("fPrefix");
}
// Returns an empty string, so a caller that copies it gets no text.
std::string Calculator::ClipboardText() const {
    return {};
}

void Calculator::Copytoclipboard1Click() {
    PendingOperation("Copytoclipboard1Click");
}

void Calculator::DigitKey(int) {
    PendingOperation("DigitKey");
}

void Calculator::ChangeExponentSign() {
    PendingOperation("ChangeExponentSign");
}

// Like dShow, this does nothing and calls no PendingOperation.
void Calculator::EndErrorMessage() {}

}  // namespace oskel
