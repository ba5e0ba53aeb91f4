#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/short_text.h"

namespace oskel {

// Operating modes of the calculator.
enum OperatingModes : int { RunMode = 0, ProgramMode = 1, Running = 2 };

// The angle mode and the display format, read from the state's flags and texts.
enum class AngleMode { Degrees, Radians, Grads };
enum class DisplayFormat { Fix, Sci, Eng };

// The most lines program memory holds, far above any real use.
inline constexpr std::size_t MostProgramLines = 2'000'000;

// Index of the index register I in Memory.
inline constexpr int MemI = 20;

// The whole machine state of the calculator. The calculator owns one; the state file,
// the command-line front end and the tests read it. Start values are those of a
// first start without a state file.
struct MachineState {
    // Number entry
    std::string ExponentText;  // " 00" form during exponent entry: sign, two digits
    bool ExponentEntry = false;
    std::string EntryText;  // the number being keyed: 12 characters at most, besides a "-"
    bool EntryInProgress = false;
    bool StackLiftEnabled = true;

    // Modes
    bool UserMode = false;
    bool Rads = false;
    bool Grads = false;
    bool Degs = true;
    std::string DisplayMode = "FIX";  // "FIX", "SCI" or "ENG"
    int DisplayDigits = 4;
    char RadixMark = '.';
    char GroupMark = ',';
    int OperatingMode = RunMode;

    // Stack and registers: Registers[0] is X, then Y, Z, T.
    std::array<double, 4> Registers{};
    double LastX = 0;
    std::array<double, 21> Memory{};  // R0..R9, R.0..R.9, I
    std::array<bool, 10> Flags{};

    // Program memory: line k is the keycode string of step k+1.
    std::vector<std::string> Program;
    int ProgramPointer = 0;
    std::deque<int> ReturnStack;  // front is the top
    std::string ProgramName = "(none)";

    // Key collection and decoding
    std::string KeyBuffer;
    bool Programmable = false;
    bool LastKeyWasEnter = false;
    bool FShift = false;
    bool GShift = false;

    // Run control
    bool StopRequested = false;
    bool ShowRunningMessage = false;
    bool RunAtFullSpeed = false;  // each tick carries out lines for most of its time, not one
    bool OnKeyCloses = true;
    bool Timer1Enabled = false;
    int Timer1Interval = 10;  // milliseconds

    AngleMode Angle() const {
        if (Grads) return AngleMode::Grads;
        return Rads ? AngleMode::Radians : AngleMode::Degrees;
    }
    DisplayFormat Format() const {
        if (SameText(DisplayMode, "SCI")) return DisplayFormat::Sci;
        return SameText(DisplayMode, "ENG") ? DisplayFormat::Eng : DisplayFormat::Fix;
    }

    // What every operation does at its end: the number is finished, so the next digit
    // starts a new one and lifts the stack.
    void EndOperation() {
        EntryInProgress = false;
        StackLiftEnabled = true;
    }
};

}  // namespace oskel
