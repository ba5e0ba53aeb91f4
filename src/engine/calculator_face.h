#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "display/display_model.h"
#include "display/paper_tape.h"
#include "display/register_view.h"
#include "engine/clock_driven.h"
#include "engine/host.h"
#include "engine/machine_state.h"
#include "programming/program_view.h"

namespace oskel {

// What a front end sees of the calculator: it reads the display, the inspector windows'
// views and the state, and calls the commands below; it never writes the machine state.
// The operations behind these live in Calculator (calculator.h), which only the core and
// its tests include. No command lets an exception escape: a floating-point fault shows its
// message box ("Floating point overflow."), any other failure is reported through
// Host::ShowMessage and changes nothing further.
class CalculatorFace : public ClockDriven {
public:
    CalculatorFace() = default;
    CalculatorFace(const CalculatorFace&) = delete;
    CalculatorFace& operator=(const CalculatorFace&) = delete;
    virtual ~CalculatorFace() = default;

    virtual const MachineState& State() const = 0;
    virtual const DisplayModel& Screen() const = 0;
    // A program runs (or its run timer is on, as during a pause).
    virtual bool RunInProgress() const = 0;
    // The stack and register windows as of the last display refresh.
    virtual const RegisterView& RegisterWindows() const = 0;
    // The program memory window as of its last refresh (Host::UpdateFrmProg).
    virtual const ProgramView& ProgramWindow() const = 0;
    // The text "Copy to clipboard" puts on the clipboard.
    virtual std::string ClipboardText() const = 0;

    // Settings, before FormShow: the host's decimal separator (used by every conversion
    // between numbers and texts) and the folder of the state file (empty: none is kept).
    virtual void SetSystemDecimalSeparator(char separator) = 0;
    virtual void SetStateDirectory(const std::string& directory) = 0;

    // The window is created with the command line's first argument: "/s" makes ON hide the
    // application instead of closing it.
    virtual void FormCreate(std::string_view firstArgument) = 0;
    // Start-up: run mode, empty program, random generator seeded from the clock, blank
    // display, then the state file.
    virtual void FormShow() = 0;
    // The application closes: the state file is written. False when it could not be.
    virtual bool FormCloseQuery() = 0;

    // A click on a key (f and g included), and a key of the PC keyboard by its virtual-key
    // code (see pc_keys.h).
    virtual void Click(int keycode) = 0;
    virtual void FormKeyDown(int virtualKey, bool shiftDown) = 0;

    // Menu and window commands. They come after a wait that is on (a message, a pause, a
    // step preview), as if its time had passed, and between a run's ticks.
    virtual void Copytoclipboard1Click() = 0;
    // Puts a number text into X as if it had been keyed, or in program mode keys it in as
    // steps; false (and a message) when the text is no number.
    virtual bool PasteNumber(std::string_view text) = 0;
    virtual void ShowRunning1Click() = 0;
    // Each tick of a run carries out lines for some 8 ms instead of one (off at first).
    virtual void Runatfullspeed1Click() = 0;
    virtual void Reinit1Click() = 0;
    virtual void RadixmarkComma1Click() = 0;
    virtual void RadixMarkDot1Click() = 0;
    // The user selects a row of the program memory window: the pointer moves to its step.
    virtual void grdProgSelectCell(int row) = 0;
    // Stops a running program from outside, as a key press would, without a key.
    virtual void StopRun() = 0;

    // "Load program ...", "Save program as ...", and the state file: false after a failure,
    // which is reported through Host::ShowMessage and changes nothing.
    virtual bool LoadProgram(const std::string& path) = 0;
    virtual bool SaveProgram(const std::string& path) = 0;
    virtual bool SaveOskel() = 0;
    // Program listings (see program_listing.h): the program's listing, written to a file,
    // read from a file ("/dev/stdin" reads standard input) or from a pasted text. A listing
    // with a line that is no step is refused with that line and changes nothing.
    virtual std::string ListingText() const = 0;
    virtual bool ExportListing(const std::string& path) = 0;
    virtual bool ImportListing(const std::string& path) = 0;
    virtual bool PasteListing(std::string_view text) = 0;
    // The paper tape: kept in "Oskel-tape.txt" in the state folder beside the state file.
    virtual const PaperTape& Tape() const = 0;
    virtual void ClearTape() = 0;
    virtual bool SaveTapeAs(const std::string& path) = 0;
    // Why the last of those file commands failed; nothing after a success. After SaveOskel
    // also why the tape could not be read at start or written now, though the state was saved.
    virtual std::error_code LastFileError() const = 0;
};

// A calculator reporting to `host`, which then drives its clock.
std::unique_ptr<CalculatorFace> MakeCalculator(Host& host);

}  // namespace oskel
