#include "persistence/state_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "display/number_text.h"

namespace oskel {

namespace {

constexpr int NumberPrecision = 15;
constexpr int MemoryKeys = 20;  // Mem0..Mem19; the index register has a key of its own
constexpr double LargestDouble = std::numeric_limits<double>::max();

std::string Numbered(std::string_view name, int index) {
    return std::string(name) + std::to_string(index);
}

void WriteNumber(IniFile& file, std::string_view section, std::string_view key, double value,
                 char separator) {
    file.WriteString(section, key, GeneralNumberText(value, NumberPrecision, separator));
}

// A file written under another decimal separator still reads: these texts never group digits.
double ReadNumberValue(const IniFile& file, std::string_view section, std::string_view key, char separator) {
    const auto text = file.ReadValue(section, key);
    if (!text) return 0;
    for (char candidate : {separator, '.', ','}) {
        const auto value = ReadWideNumber(*text, candidate);
        if (!value) continue;
        // The 15-digit text of the few largest doubles lies just beyond the largest double.
        const Extended largestText = ExtendedFromParts(false, 0x8000000000005204, 961);
        if (Abs(*value) <= largestText)
            return static_cast<double>(std::clamp(*value, Extended(-LargestDouble), Extended(LargestDouble)));
        return 0;
    }
    return 0;
}

std::string ReadDisplayMode(const IniFile& file) {
    std::string mode = file.ReadString("Display", "Mode", "FIX").substr(0, 3);
    std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return std::toupper(c); });
    return (mode == "SCI" || mode == "ENG") ? mode : "FIX";
}

}  // namespace

bool LooksLikeStateFile(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;
    if (text.find('\0') != std::string_view::npos) return false;
    const IniFile file(text);
    constexpr std::string_view Sections[] = {"States", "Display", "Flags",   "Memory", "Registers",
                                             "LastX",  "Program", "Pointer", "Loaded"};
    return std::any_of(std::begin(Sections), std::end(Sections),
                       [&](std::string_view section) { return file.SectionExists(section); });
}

IniFile::ReadResult ReadStateFile(const std::filesystem::path& path) {
    IniFile::ReadResult read = IniFile::ReadIfPresent(path);
    if (!read.Failure && read.File.KeyCount("Program") > MostProgramLines)
        return {IniFile(), FileRefusal::TooManyLines};
    return read;
}

std::string UnreadableStateFileText(const std::string& path, std::error_code reason) {
    return "Unable to read " + path + " (" + reason.message() +
           "). The calculator starts with its start values and leaves the file as it is.";
}

void WriteState(const MachineState& state, char decimalSeparator, IniFile& file) {
    file.WriteBool("States", "User", state.UserMode);
    file.WriteBool("States", "Degs", state.Degs);
    file.WriteBool("States", "Rads", state.Rads);
    file.WriteBool("States", "Grads", state.Grads);
    file.WriteString("Display", "Mode", state.DisplayMode);
    file.WriteInteger("Display", "Radix", state.DisplayDigits);
    file.WriteString("Display", "RadixMark", std::string(1, state.RadixMark));
    for (int i = 0; i < static_cast<int>(state.Flags.size()); ++i)
        file.WriteBool("Flags", Numbered("Flag", i), state.Flags[i]);
    for (int i = 0; i < MemoryKeys; ++i)
        WriteNumber(file, "Memory", Numbered("Mem", i), state.Memory[i], decimalSeparator);
    WriteNumber(file, "Memory", "MemI", state.Memory[MemI], decimalSeparator);
    for (int i = 0; i < static_cast<int>(state.Registers.size()); ++i)
        WriteNumber(file, "Registers", Numbered("Reg", i), state.Registers[i], decimalSeparator);
    WriteNumber(file, "LastX", "LastX", state.LastX, decimalSeparator);

    std::vector<IniFile::Entry> steps;
    steps.reserve(state.Program.size());
    for (std::size_t i = 0; i < state.Program.size(); ++i)
        steps.emplace_back(Numbered("Step", static_cast<int>(i)), state.Program[i]);
    file.ReplaceSection("Program", steps);
    file.WriteInteger("Pointer", "Step", state.ProgramPointer);
    file.WriteString("Loaded", "Name", state.ProgramName);
}

void ReadState(const IniFile& file, char decimalSeparator, MachineState& state) {
    state.DisplayMode = ReadDisplayMode(file);
    // A hand-edited file may hold any count; the keys give at most 9 for FIX and 6 otherwise.
    const int mostDigits = state.DisplayMode == "FIX" ? 9 : 6;
    state.DisplayDigits = std::clamp(file.ReadInteger("Display", "Radix", 4), 0, mostDigits);
    state.RadixMark = file.ReadString("Display", "RadixMark", ".").starts_with(',') ? ',' : '.';
    state.GroupMark = state.RadixMark == '.' ? ',' : '.';

    state.UserMode = file.ReadBool("States", "User", false);
    // Exactly one angle mode: a hand-edited file may set several or none; GRAD wins over RAD
    // as on the display, and none is DEG.
    state.Grads = file.ReadBool("States", "Grads", false);
    state.Rads = !state.Grads && file.ReadBool("States", "Rads", false);
    state.Degs = !state.Grads && !state.Rads;

    for (int i = 0; i < MemoryKeys; ++i)
        state.Memory[i] = ReadNumberValue(file, "Memory", Numbered("Mem", i), decimalSeparator);
    state.Memory[MemI] = ReadNumberValue(file, "Memory", "MemI", decimalSeparator);
    for (int i = 0; i < static_cast<int>(state.Registers.size()); ++i)
        state.Registers[i] = ReadNumberValue(file, "Registers", Numbered("Reg", i), decimalSeparator);
    state.LastX = ReadNumberValue(file, "LastX", "LastX", decimalSeparator);

    // The lines count in file order; the numbers behind "Step" are not looked at. A NUL byte
    // has no place in a step (a program file holding one is refused): it becomes a blank, as
    // a line end in a value does, and the step loses the blanks around it as every value
    // does, so that the program saves and loads back and the state file reads back the same.
    state.Program.clear();
    for (auto& [key, line] : file.ReadSection("Program")) {
        if (line.find('\0') != std::string::npos) {
            std::replace(line.begin(), line.end(), '\0', ' ');
            line = IniFile::TrimmedValue(line);
        }
        state.Program.push_back(std::move(line));
    }

    for (int i = 0; i < static_cast<int>(state.Flags.size()); ++i)
        state.Flags[i] = file.ReadBool("Flags", Numbered("Flag", i), false);
    const int lineCount = static_cast<int>(state.Program.size());
    state.ProgramPointer = std::clamp(file.ReadInteger("Pointer", "Step", 0), -1, lineCount);
    state.ProgramName = file.ReadString("Loaded", "Name", "(none)");
}

}  // namespace oskel
