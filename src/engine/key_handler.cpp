#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/keyboard.h"
#include "engine/keystroke_decoder.h"
#include "engine/pc_keys.h"
#include "engine/short_text.h"
#include "functions/float_fault.h"

namespace oskel {

namespace {

constexpr int ProgramRunSwitch = 4331;  // P/R

bool StartsOwnSequence(int keycode) {
    return keycode == Keycode::GoTo || keycode == Keycode::GoSub || keycode == Keycode::Store ||
           keycode == Keycode::Recall;
}

// " " and the keycode's digits, added in one append: each string operation is a call into
// the C++ library on WebAssembly, where it is not inlined.
void AppendKeycode(std::string& sequence, int keycode) {
    char text[16] = {' '};
    const char* end = std::to_chars(text + 1, std::end(text), keycode).ptr;
    sequence.append(text, static_cast<std::size_t>(end - text));
}

}  // namespace

void Calculator::Click(int keycode) {
    Guard([&] {
        if (keycode == Keycode::F) return Frame21tb8Click();
        if (keycode == Keycode::G) return Frame21tb12Click();
        Frame21tb1Click(keycode);
    });
}

void Calculator::SetFShift(bool value) {
    if (OperatingMode == Running) return;
    GShift = false;
    FShift = value;
}

void Calculator::SetGShift(bool value) {
    if (OperatingMode == Running) return;
    FShift = false;
    GShift = value;
}

void Calculator::SetNoShift() {
    SetFShift(false);
    SetGShift(false);
}

void Calculator::ShowShiftAnnunciators() {
    Lcd.Lit.F = FShift;
    Lcd.Lit.G = GShift;
    HostRef.DisplayChanged();
}

void Calculator::Frame21tb8Click() {
    PressShiftKey(Keycode::F);
}

void Calculator::Frame21tb12Click() {
    PressShiftKey(Keycode::G);
}

void Calculator::PressShiftKey(int keycode) {
    if (DeferKey({PcKeyAction::Key, keycode})) return;
    EndMessageForKey();
    if (keycode == Keycode::F)
        SetFShift(!FShift);
    else
        SetGShift(!GShift);
    ShowShiftAnnunciators();
}

void Calculator::FormKeyDown(int virtualKey, bool shiftDown) {
    Guard([&] {
        const PcKey key = MapPcKey(virtualKey, shiftDown);
        if (key.Action == PcKeyAction::None || DeferKey(key)) return;
        if (key.Action == PcKeyAction::GShiftThenKey)
            PressShiftedByUpArrow(key.Keycode);
        else
            Frame21tb1Click(key.Keycode);
    });
}

// R↑ from the Up arrow: g takes the place of f, as the g key would, so that f pressed
// before cannot turn it into an invalid sequence. The keyboard picture stays.
void Calculator::PressShiftedByUpArrow(int keycode) {
    FShift = false;
    GShift = true;
    Frame21tb1Click(keycode);
}

// A key that arrives during a wait that does not take keys (a step preview, a pause, CLEAR
// PREFIX) is pressed once the wait is over, in the order of arrival. A key during an error
// message or a run's wait acts at once: it ends the message, or the run.
bool Calculator::DeferKey(PcKey key) {
    if (Wait.Kind == WaitKind::None || (DeferredKeys.empty() && WaitTakesKeys())) return false;
    DeferredKeys.push_back(key);
    return true;
}

// Each waiting key may begin a wait of its own; the keys after it wait for that one.
void Calculator::PressDeferredKeys() {
    while (!DeferredKeys.empty() && Wait.Kind == WaitKind::None) {
        const PcKey key = DeferredKeys.front();
        DeferredKeys.pop_front();
        if (key.Action == PcKeyAction::GShiftThenKey)
            PressShiftedByUpArrow(key.Keycode);
        else
            Click(key.Keycode);
    }
}

// During exponent entry the keys collect behind the 26 of EEX. A shift, or a key that
// starts a sequence of its own, ends the exponent first and begins its sequence afresh.
void Calculator::EndExponentForNewSequence(int keycode) {
    if (!ExponentEntry) return;
    if (!TrimmedKeycodes(KeyBuffer).starts_with("26")) return;  // a sequence begun after the exponent
    if (!FShift && !GShift && !StartsOwnSequence(keycode)) return;
    EndExponentEntry();
    KeyBuffer.clear();
}

void Calculator::CarryOut(int number, bool runWasInProgress) {
    const bool programMode = OperatingMode == ProgramMode;  // P/R may change the mode
    if (programMode) {
        if (number == ProgramRunSwitch)
            gPR();
        else if (Programmable)
            StoreProgramStep();
        else
            Execute(number);
    } else if (!(number == Keycode::RunStop && runWasInProgress)) {
        const TapeMark tape = PrintKeyOnTape(number);
        Execute(number);  // R/S pressed during a run only ends it
        PrintResultOnTape(tape);
    } else {
        PrintRunEndOnTape();
    }
    // An operation that waits (a message, a preview, a pause) ends the key after its wait.
    const KeyEnding ending{.ProgramMode = programMode, .WasEnter = number == Keycode::Enter};
    if (Waiting())
        PendingKeyEnd = ending;
    else
        EndKey(ending);
}

void Calculator::EndKey(KeyEnding ending) {
    if (ending.ProgramMode || !ExponentEntry) KeyBuffer.clear();
    if (!ending.ProgramMode) LastKeyWasEnter = ending.WasEnter;
    SetNoShift();
    Display();
}

void Calculator::Frame21tb1Click(int keycode) {
    if (!IsKeycode(keycode)) return;  // no key of the keyboard
    if (keycode == Keycode::F || keycode == Keycode::G) return Click(keycode);
    if (DeferKey({PcKeyAction::Key, keycode})) return;
    EndMessageForKey();
    HandleKey(keycode);
}

void Calculator::HandleKey(int keycode) {
    const bool runWasInProgress = RunInProgress();
    StopRequested = true;
    if (runWasInProgress) {
        // The run ends before the key is decoded; the key acts as in run mode, and the last
        // program line is no part of its sequence.
        EndRun();
        KeyBuffer.clear();
    }
    // Exponent keys collect behind the 26 of EEX, also after an EEX that a program step keyed.
    if (ExponentEntry && KeyBuffer.empty()) KeyBuffer = "26";
    try {
        EndExponentForNewSequence(keycode);
        if (FShift && !StartsWith(KeyBuffer, "42")) KeyBuffer.insert(0, "42");
        if (GShift && !StartsWith(KeyBuffer, "43")) KeyBuffer.insert(0, "43");
        AppendKeycode(KeyBuffer, keycode);
        const int number = CheckValid(KeyBuffer);
        if (number >= 0) {
            CarryOut(number, runWasInProgress);
        } else {
            // An invalid sequence is dropped, an incomplete one waits; the shifts stay.
            if (number == InvalidSequence) KeyBuffer.clear();
            Display();
        }
    } catch (const std::exception& failure) {
        AbandonKey(FailureMessage(failure));
    }
}

// The key that showed the message is over with it: this key begins afresh.
void Calculator::EndMessageForKey() {
    if (Wait.Kind != WaitKind::Message) return;
    PendingKeyEnd.reset();
    EndErrorMessage();
}

void Calculator::AbandonKey(const std::string& message) {
    // The operation is abandoned, but the next key must start afresh.
    PendingKeyEnd.reset();
    KeyBuffer.clear();
    SetNoShift();
    LastKeyWasEnter = false;
    Display();
    ReportFailure(message);
}

}  // namespace oskel
