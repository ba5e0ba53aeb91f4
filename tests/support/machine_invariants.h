#pragma once

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "engine/keystroke_decoder.h"

// What holds of a calculator between any two commands, whatever came before. Shared by the
// random-key test and the fuzz targets, so it stays free of GoogleTest.
namespace oskel::invariants {

// Characters the seven-segment digits can show.
inline constexpr std::string_view DisplayCharacters = " -0123456789EFLPRadginortuy";

// The entry text holds 12 characters at most besides a "-"; a little room for the radix.
inline constexpr std::size_t MostEntryCharacters = 14;

inline bool IsExponentText(const std::string& text) {
    return text.size() == 3 && (text[0] == ' ' || text[0] == '-') &&
           std::isdigit(static_cast<unsigned char>(text[1])) &&
           std::isdigit(static_cast<unsigned char>(text[2]));
}

// Between keys the buffer holds an incomplete sequence or the keys of an exponent.
inline bool PendingSequence(const MachineState& s, char separator) {
    if (s.ExponentEntry && s.KeyBuffer.starts_with("26")) return true;
    return DecodeKeycodes(s.KeyBuffer, separator).Number == IncompleteSequence;
}

inline bool IsKeyedStep(const std::string& line, char separator) {
    const DecodedSequence decoded = DecodeKeycodes(line, separator);
    return decoded.Number >= 0 && decoded.Programmable;
}

// The modes, settings and numbers: what no command may ever leave broken. Empty when all hold.
inline std::string SettingsViolation(const MachineState& s) {
    if (s.OperatingMode < RunMode || s.OperatingMode > Running) return "operating mode";
    if (s.Degs + s.Rads + s.Grads != 1) return "angle mode";
    if (!((s.RadixMark == '.' && s.GroupMark == ',') || (s.RadixMark == ',' && s.GroupMark == '.')))
        return "radix and group marks";
    if (s.DisplayMode != "FIX" && s.DisplayMode != "SCI" && s.DisplayMode != "ENG") return "display mode";
    if (s.DisplayDigits < 0 || s.DisplayDigits > 9) return "display digits";
    // -1 after a failed label search; a skip keyed in run mode may move it past the last line,
    // which the run, SST and program mode put right. Program mode shows a step that exists.
    const bool stepShown = s.OperatingMode == ProgramMode;
    if (s.ProgramPointer < (stepShown ? 0 : -1) ||
        (stepShown && s.ProgramPointer > static_cast<int>(s.Program.size())))
        return "program pointer";
    if (s.EntryText.size() > MostEntryCharacters) return "entry text \"" + s.EntryText + '"';
    if (s.ExponentEntry && !IsExponentText(s.ExponentText)) return "exponent text";
    if (s.FShift && s.GShift) return "both shifts";
    for (double r : s.Registers)
        if (!std::isfinite(r)) return "stack register not finite";
    for (double m : s.Memory)
        if (!std::isfinite(m)) return "storage register not finite";
    if (!std::isfinite(s.LastX)) return "LastX not finite";
    return {};
}

// Everything that holds between keys when no key waits in the host's event queue.
inline std::string Violation(const Calculator& calc, const HeadlessHost& /*host*/) {
    const MachineState& s = calc.State();
    if (std::string settings = SettingsViolation(s); !settings.empty()) return settings;
    // A run pauses (PSE) with its timer off; otherwise a run has its timer on.
    if (s.OperatingMode == Running && !s.Timer1Enabled && !calc.Waiting())
        return "running without the run timer";
    // Something to wait for exactly when a wait is on or the run timer is.
    if (calc.NextDeadline().has_value() != (calc.Waiting() || s.Timer1Enabled)) return "deadline";
    // A running program carries out many steps between two looks; a key whose operation
    // waits is over only once the wait is.
    const bool running = s.Timer1Enabled || s.OperatingMode == Running || calc.Waiting();
    const char separator = calc.SystemDecimalSeparator();
    if (!running && !s.KeyBuffer.empty() && !PendingSequence(s, separator))
        return "key buffer holds \"" + s.KeyBuffer + '"';
    if (s.OperatingMode == ProgramMode && s.ProgramPointer > 0 &&
        s.ProgramPointer <= static_cast<int>(s.Program.size()) &&
        !IsKeyedStep(s.Program[s.ProgramPointer - 1], separator))
        return "program step \"" + s.Program[s.ProgramPointer - 1] + '"';
    for (char c : calc.Screen().Characters)
        if (DisplayCharacters.find(c) == std::string_view::npos) return "display character";
    return {};
}

}  // namespace oskel::invariants
