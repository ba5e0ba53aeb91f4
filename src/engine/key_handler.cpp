#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/keyboard.h"
#include "engine/keystroke_decoder.h"
#include "engine/pc_keys.h"
#include "engine/scoped_value.h"
#include "functions/float_fault.h"

namespace oskel {

namespace {

constexpr int ProgramRunSwitch = 4331;  // P/R

bool StartsOwnSequence(int keycode) {
    return keycode == Keycode::GoTo || keycode == Keycode::GoSub || keycode == Keycode::Store ||
           keycode == Keycode::Recall;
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
    ++KeyPresses;
    EndErrorMessage();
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

// A key that arrives while another key is handled (a due tick may be ending a run, an
// operation may be showing a step or pausing) is pressed after it, in the order of
// arrival. A key pressed while an error message shows acts at once: it ends the message,
// and with it what the first key did.
bool Calculator::DeferKey(PcKey key) {
    const bool endsErrorMessage =
        KeyHandling == KeyPhase::CarryingOut && ShowingError != 0 && DeferredKeys.empty();
    if (KeyHandling == KeyPhase::Idle || endsErrorMessage) return false;
    DeferredKeys.push_back(key);
    return true;
}

// Only the outermost key handler presses the waiting keys; a key handled inside another
// key's error message leaves them until that first key has finished.
void Calculator::PressDeferredKeys() {
    if (KeyHandling != KeyPhase::Idle) return;
    while (!DeferredKeys.empty()) {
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
    const unsigned pressesBefore = KeyPresses;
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
    // A key pressed while the operation's error message showed has been handled in full
    // and may have begun a sequence of its own: leave it be.
    if (KeyPresses != pressesBefore) return;
    if (programMode || !ExponentEntry) KeyBuffer.clear();
    if (!programMode) LastKeyWasEnter = number == Keycode::Enter;
    SetNoShift();
    Display();
}

void Calculator::Frame21tb1Click(int keycode) {
    if (!IsKeycode(keycode)) return;  // no key of the keyboard
    if (keycode == Keycode::F || keycode == Keycode::G) return Click(keycode);
    if (DeferKey({PcKeyAction::Key, keycode})) return;
    ++KeyPresses;
    EndErrorMessage();
    HandleKey(keycode);
    PressDeferredKeys();
}

void Calculator::HandleKey(int keycode) {
    const ScopedValue phase(KeyHandling, KeyPhase::CollectingEvents);
    const bool runWasInProgress = RunInProgress();
    StopRequested = true;
    HostRef.ProcessMessages();  // a tick that is due ends the run now
    if (runWasInProgress) {
        // The key acts as in run mode; the last program line is no part of its sequence.
        if (RunInProgress()) EndRun();
        KeyBuffer.clear();
    }
    // Exponent keys collect behind the 26 of EEX, also after an EEX that a program step keyed.
    if (ExponentEntry && KeyBuffer.empty()) KeyBuffer = "26";
    KeyHandling = KeyPhase::CarryingOut;
    try {
        EndExponentForNewSequence(keycode);
        if (FShift && !KeyBuffer.starts_with("42")) KeyBuffer.insert(0, "42");
        if (GShift && !KeyBuffer.starts_with("43")) KeyBuffer.insert(0, "43");
        KeyBuffer += ' ';
        KeyBuffer += std::to_string(keycode);
        const int number = CheckValid(KeyBuffer);
        if (number >= 0) {
            CarryOut(number, runWasInProgress);
        } else {
            // An invalid sequence is dropped, an incomplete one waits; the shifts stay.
            if (number == InvalidSequence) KeyBuffer.clear();
            Display();
        }
    } catch (const std::exception& failure) {
        // The operation is abandoned, but the next key must start afresh.
        KeyBuffer.clear();
        SetNoShift();
        LastKeyWasEnter = false;
        Display();
        ReportFailure(FailureMessage(failure));
    }
}

}  // namespace oskel
