#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "display/display_model.h"
#include "display/paper_tape.h"
#include "display/register_view.h"
#include "display/trdisplay.h"
#include "engine/calculator_face.h"
#include "engine/host.h"
#include "engine/machine_state.h"
#include "engine/pc_keys.h"
#include "functions/failure_report.h"
#include "programming/program_view.h"

namespace oskel {

// The calculator: the machine state and every operation on it. Operations are named
// after their keys (f-shifted with the prefix f, g-shifted with g); their definitions
// live in the folder of their subsystem. Front ends see only its face (calculator_face.h).
class Calculator final : public CalculatorFace, protected MachineState {
    friend struct StateAccess;

public:
    explicit Calculator(Host& host);

    // ---- The face (see calculator_face.h) ---------------------------------------------

    const MachineState& State() const override { return *this; }
    const DisplayModel& Screen() const override { return Lcd; }
    bool RunInProgress() const override { return Timer1Enabled || OperatingMode == Running; }
    const RegisterView& RegisterWindows() const override { return RegisterWindowView; }
    const ProgramView& ProgramWindow() const override { return ProgramWindowView; }
    std::string ClipboardText() const override;

    char SystemDecimalSeparator() const { return DecimalSeparator; }
    void SetSystemDecimalSeparator(char separator) override;
    void SetStateDirectory(const std::string& directory) override;

    void FormCreate(std::string_view firstArgument) override;
    void FormShow() override;
    bool FormCloseQuery() override;

    void Click(int keycode) override;
    void FormKeyDown(int virtualKey, bool shiftDown) override;

    void Copytoclipboard1Click() override;
    bool PasteNumber(std::string_view text) override;
    void ShowRunning1Click() override;
    void Runatfullspeed1Click() override;
    void Reinit1Click() override;
    void RadixmarkComma1Click() override;
    void RadixMarkDot1Click() override;
    void grdProgSelectCell(int row) override;
    void StopRun() override;

    // The clock (see waits.cpp): what falls due, when, and carrying it out.
    void Advance(std::uint64_t now) override;
    std::optional<std::uint64_t> NextDeadline() const override;
    bool Waiting() const override { return Wait.Kind != WaitKind::None; }

    bool LoadProgram(const std::string& path) override;
    bool SaveProgram(const std::string& path) override;
    bool SaveOskel() override;
    std::string ListingText() const override;
    bool ExportListing(const std::string& path) override;
    bool ImportListing(const std::string& path) override;
    bool PasteListing(std::string_view text) override;
    const PaperTape& Tape() const override { return TapeRoll; }
    void ClearTape() override;
    bool SaveTapeAs(const std::string& path) override;
    std::error_code LastFileError() const override { return FileError; }

    // ---- The calculator's own operations, by subsystem -------------------------------

    Host& GetHost() { return HostRef; }

    // The run timer: while Timer1Enabled, a tick falls due every Timer1Interval.
    void EnableTimer1(bool enabled);
    // Ends a program run the way the run loop does when asked to stop (no display refresh).
    void EndRun();

    // Key input and shift keys
    void Frame21tb1Click(int keycode);  // every key other than f and g
    void Frame21tb8Click();             // f
    void Frame21tb12Click();            // g
    void SetFShift(bool value);
    void SetGShift(bool value);
    void SetNoShift();

    // Decoding and dispatch
    int CheckValid(std::string_view text);
    void Execute(int number);
    // Applies the exponent being keyed (EEX) and ends exponent entry; nothing outside it.
    void EndExponentEntry();

    // Stack and arithmetic
    void Enter();
    void StackDown();
    void Plus();
    void Minus();
    void Multiply();
    void Divide();
    void RollDown();
    void gRollUp();
    void ExchangeXY();
    void gClearx();
    void gLastX();

    // Elementary functions
    void SquareRoot();
    void RaiseToEPower();
    void RaiseTo10Power();
    void RaiseToNPower();
    void Reciproke();
    void Sinus();
    void Cosinus();
    void Tangens();
    void gArcSin();
    void gArcCos();
    void gArcTan();
    void fHypSin();
    void fHypCos();
    void fHypTan();
    void gArcHypSin();
    void gArcHypCos();
    void gArcHypTan();
    void gSquare();
    void gNatLog();
    void gTenLog();
    void gPercent();
    void gDeltaPercent();
    void gAbsolut();
    void fPi();
    void fRandom();
    void StoRandom();
    void fFrac();
    void gInt();
    void gRound();
    void gDeg();
    void gRad();
    void gGRD();

    // Gamma, factorial and probability
    void fFaculteit();
    void fPyx();
    void gCxy();

    // Statistics
    void SigmaPlus();
    void gSigmaMinus();
    void gMeanX();
    void gStandardDev();
    void fLR();
    void fyr();
    void RCLSigma();
    void fClearSigma();

    // Storage registers and indirect addressing
    void STO(int index, double value);
    void STODiv(int index, double value);
    void STOMult(int index, double value);
    void STOMinus(int index, double value);
    void STOPlus(int index, double value);
    void RCL(int index);
    // Names with "_i" act on the register that I points to ((i)); names with "I" on I itself.
    void Sto_i();
    void StoI();
    void StoDiv_i();
    void StoMult_i();
    void StoMinus_i();
    void StoPlus_i();
    void RCL_i();
    void RCLI();
    void fExchangeXI();
    void fExchangeX_i();
    void fClearReg();

    // Conversions
    void fToHMS();
    void gToH();
    void fToRAD();
    void gToDEG();
    void fToRadSys();
    void gToPolar();

    // Program memory and editing
    void DeleteProgramStep();  // the program-mode branch of RemoveDigit
    void StoreProgramStep();
    void SST();
    void gBST();
    void gPR();
    void fClearPRGM();
    void gMem();

    // Program execution
    void RunProg();
    void Timer1Timer();
    void RS();
    void fA();
    void fB();
    void fC();
    void fD();
    void fE();
    void fLBL();
    void GTO();
    void GSB();
    void GTOI();
    void GSBI();
    void gRTN();
    void fPSE();
    void fUser();

    // Tests, flags and loop counters
    void fxEQy();
    void fxGTy();
    void fxLEy();
    void fxNEy();
    void gxEQ0();
    void gxGT0();
    void gxLT0();
    void gxNE0();
    void gSF(int flag);
    void gCF(int flag);
    void gCheckF(int flag);
    void fDSE();
    void fISG();

    // Number entry
    void DigitKey(int number);  // the digit step (0..9) and the radix step (48)
    void ChangeExponentSign();  // CHS during exponent entry
    void AddRadix();
    void ChangeSign();
    void StartEEX();
    void EEX();
    void RemoveDigit();
    // X as the entry text that ← and EEX go on from: its general text, cut to the entry's length.
    void EntryTextFromX();

    // State file "Oskel0.ini" in the state directory
    void GetPrevState();

    // Display formats
    void fFix();
    void fSci();
    void fEng();

    // Display and messages
    void dShow(std::string_view text);
    void Display();
    // Each of these shows its text and begins a wait; what follows the wait comes in Advance.
    void Error(const std::string& text);
    void StdMsg(const std::string& text);  // the Running flash; the tick's line follows it
    void BlankAfterFlash();
    // SST's preview; with carryOut the previewed line is carried out once it has shown.
    void ShowProgStep(const std::string& text, bool carryOut = false);
    void fPrefix();
    // A key pressed while an error message shows ends the message first.
    void EndErrorMessage();

private:
    // The error boundary of the front end's commands: a failure that leaves the command is
    // reported, and the command returns what it returns by default (false, nothing).
    template <class Command>
    auto Guard(Command command) noexcept -> decltype(command());
    void ReportFailure(const std::string& message);

    // Commands
    void SetRadixMark(char mark);
    // What a key press does first: a message on the display ends, a running program stops.
    // Menu commands that change the machine call it before they change anything.
    void InterruptForCommand();
    void KeyInProgram(const std::vector<int>& keys);
    // Counts the error messages shown: the tape sees whether an operation ended in one.
    std::uint64_t ErrorsShown = 0;
    // Fill the inspector windows' views, then tell the host.
    void UpdateFrmProg(bool full);
    void UpdateRegisterWindows();
    RegisterView RegisterWindowView;
    ProgramView ProgramWindowView;

    // ClockDriven
    bool RunActive() const override { return RunInProgress(); }
    std::uint64_t TicksRun() const override { return Ticks; }
    int TickInterval() const override { return Timer1Interval; }

    // Waits (waits.cpp). One wait at most is on at a time; what follows it is its Kind.
    enum class WaitKind : std::uint8_t {
        None,
        Message,      // Error's message; then the message ends (EndErrorMessage)
        FlashShown,   // "Running" shows; then a blank
        FlashBlank,   // the blank after it; then the tick's line
        StepShown,    // SST's preview; then nothing
        StepToCarry,  // SST's preview; then the line is carried out
        Pause,        // PSE; then the operation ends, or the run goes on
        Prefix,       // CLEAR PREFIX; then the operation ends
    };
    struct PendingWait {
        WaitKind Kind = WaitKind::None;
        std::uint64_t Until = 0;
        bool ResumesRun = false;  // a PSE inside a run
    };
    void BeginWait(WaitKind kind, unsigned milliseconds, bool resumesRun = false);
    // Carries out what follows the wait now, then the keys that waited for it.
    void EndWait();
    // A menu command comes after every wait, as if their time had passed.
    void FinishWaits();
    // A key during these ends them; during the others it waits until they are over.
    bool WaitTakesKeys() const;
    bool WaitBelongsToRun() const;
    PendingWait Wait;
    // A refresh asked for while a wait shows its text, made once the wait is over.
    bool DisplayHeld = false;
    std::uint64_t NextTickAt = 0;
    int ArmedInterval = 0;
    std::uint64_t Ticks = 0;
    // Inputs being handled; the host hears when the outermost one is done (Host::Settled).
    unsigned EntryDepth = 0;
    struct EntryScope {
        explicit EntryScope(Calculator& owner) : Owner(owner) { ++Owner.EntryDepth; }
        ~EntryScope() {
            if (--Owner.EntryDepth == 0) Owner.HostRef.Settled();
        }
        EntryScope(const EntryScope&) = delete;
        EntryScope& operator=(const EntryScope&) = delete;
        Calculator& Owner;
    };

    // Key input
    bool DeferKey(PcKey key);
    void PressDeferredKeys();
    // A key's operation failed: the next key starts afresh, and the failure is reported.
    void AbandonKey(const std::string& message);
    void PressShiftKey(int keycode);
    void PressShiftedByUpArrow(int keycode);
    void HandleKey(int keycode);
    void EndExponentForNewSequence(int keycode);
    void CarryOut(int number, bool runWasInProgress);
    // What follows a key's operation: the sequence is over, the shifts go, the display shows it.
    struct KeyEnding {
        bool ProgramMode = false;
        bool WasEnter = false;
    };
    void EndKey(KeyEnding ending);
    // The end of a key whose operation waits, carried out once the wait is over.
    std::optional<KeyEnding> PendingKeyEnd;
    void EndMessageForKey();
    void ShowShiftAnnunciators();
    // Keys pressed during a wait that does not take them, pressed once it is over.
    std::deque<PcKey> DeferredKeys;

    // Program execution
    // Copies the line at ProgramPointer into KeyBuffer and carries it out, as a tick does.
    void ExecuteProgramLine();
    // Ends a run whose step failed and shows the failure's message box.
    void StopOnFault(const std::string& message);
    // GTO / GTO I, GSB / GSB I and the label keys A..E once the label code is known.
    void GoToLabel(std::string_view code);
    void CallLabel(std::string_view code);
    void StartAtLabel(const std::string& code);
    // The rest of a tick after the Running flash: the line at the pointer, or at full speed
    // the lines that fit in the tick.
    void CarryOutTickLines();
    void CarryOutTickLine();
    // A run at full speed refreshes the program window once a tick, not after each line:
    // the refresh held meanwhile (full when lines changed).
    bool HoldingProgramRefresh = false;
    std::optional<bool> HeldProgramRefresh;
    // The rest of SST after its preview, and the step past the line.
    void CarryOutShownStep();
    void StepPast(int lineCount);
    // A line that is itself SST, carried out by SST, does nothing.
    bool SingleStepInProgress = false;

    // Display and messages
    // How the display shows X: as keyed while a number is keyed, else in the display format.
    // The tape shows X in the display format, never as keyed.
    TRDisplay::RefreshSettings NumberDisplaySettings(bool asKeyed = true) const;
    // X as its 15-digit text, which both the display and the tape format: made once for each X.
    const std::string& XText() const;
    struct NumberText {
        double Value = 0;
        char Separator = 0;
        std::string Text;
    };
    mutable NumberText XTextMade;
    void ShowNumber();
    void ShowProgramStepLine();

    // Surroundings, the display and the random generator
    Host& HostRef;
    char DecimalSeparator = '.';
    DisplayModel Lcd;
    TRDisplay RDisplay1;
    std::uint32_t RandomSeed = 0;  // RAN#: 32-bit linear congruential generator

    // Program listings
    void TakeProgram(std::vector<std::string> lines, std::string name);

    // Paper tape: key lines are printed before the operation, so that its messages follow
    // them; a result after it, or at the end of the run the key started.
    struct TapeMark {
        bool Printed = false;  // false for the keys of number entry
        double X = 0;
        double LastX = 0;
        std::string Format;
        std::uint64_t Errors = 0;
    };
    TapeMark PrintKeyOnTape(int number);
    void PrintResultOnTape(const TapeMark& before);
    void PrintRunEndOnTape();
    void PrintOnTape(std::string line);
    std::string TapeNumber();
    std::string TapeKeyName(std::string_view keys) const;
    void ReadTapeFile();
    void WriteTapeFile();
    PaperTape TapeRoll;
    TRDisplay TapeFormatter;
    bool TapeAwaitsRunEnd = false;
    std::error_code TapeFileRefusal;  // why the tape file could not be read: it is never written over

    // State file
    void RefreshAfterStateRead(bool programLinesChanged);
    std::string StateDirectory;  // empty: the state file is neither read nor written
    std::error_code FileError;
};

template <class Command>
auto Calculator::Guard(Command command) noexcept -> decltype(command()) {
    const EntryScope entry(*this);
    try {
        return command();
    } catch (const std::exception& failure) {
        ReportFailure(FailureMessage(failure));
    } catch (...) {
        ReportFailure(UnknownFailureMessage());
    }
    return decltype(command())();
}

}  // namespace oskel
