#include <filesystem>
#include <system_error>

#include "display/message_texts.h"
#include "display/outside_text.h"
#include "engine/calculator.h"
#include "persistence/ini_file.h"
#include "persistence/state_file.h"

namespace oskel {

namespace fs = std::filesystem;

namespace {

fs::path StateFilePath(const std::string& directory) {
    std::error_code error;
    const fs::path path = fs::path(directory) / StateFileName;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

}  // namespace

void Calculator::SetStateDirectory(const std::string& directory) {
    StateDirectory = directory;
}

bool Calculator::SaveOskel() {
    return Guard([&] {
        if (StateDirectory.empty()) return true;
        const fs::path path = StateFilePath(StateDirectory);
        // A file that is there but cannot be read stays as it is: writing over it would
        // lose whatever it holds.
        IniFile::ReadResult old = ReadStateFile(path);
        FileError = old.Failure;
        if (!FileError) {
            WriteState(*this, DecimalSeparator, old.File);
            std::error_code error;
            fs::create_directories(path.parent_path(), error);
            FileError = old.File.Save(path);
        }
        if (!FileError) {
            WriteTapeFile();
            HostRef.StateFileChanged();
            return true;
        }
        HostRef.ShowMessage(std::string(UnableToWriteText) + ShownOutsideText(path.string()));
        return false;
    });
}

void Calculator::GetPrevState() {
    const bool hadProgram = !Program.empty();
    IniFile file;
    if (!StateDirectory.empty()) {
        const fs::path path = StateFilePath(StateDirectory);
        IniFile::ReadResult read = ReadStateFile(path);
        if (read.Failure)
            HostRef.ShowMessage(UnreadableStateFileText(ShownOutsideText(path.string()), read.Failure));
        file = std::move(read.File);
    }
    ReadState(file, DecimalSeparator, *this);
    ReadTapeFile();
    RefreshAfterStateRead(hadProgram || !Program.empty());
}

void Calculator::RefreshAfterStateRead(bool programLinesChanged) {
    HostRef.SetRadixMarkChecks(RadixMark);
    UpdateFrmProg(programLinesChanged);
    EntryTextFromX();
    Display();
}

void Calculator::Reinit1Click() {
    Guard([&] {
        InterruptForCommand();
        HostRef.HideInspectorWindows();
        Program.clear();
        ProgramPointer = 0;
        ProgramName = "(none)";
        UpdateFrmProg(true);
        if (!StateDirectory.empty()) {
            std::error_code error;
            fs::remove(StateFilePath(StateDirectory), error);
            HostRef.StateFileChanged();
        }
        // The start values, also when the old file could not be deleted.
        ReadState(IniFile(), DecimalSeparator, *this);
        RefreshAfterStateRead(false);
        // A return address into the discarded program would send a later RTN astray.
        ReturnStack.clear();
        OperatingMode = RunMode;
        // An exponent being keyed belonged to the number just discarded.
        ExponentEntry = false;
        ExponentText.clear();
        Error(MessageText::ReinitError);
        // A menu command has no key handler to refresh after it: a number being keyed when
        // Reinit was chosen ended only after the message's own refresh.
        Display();
    });
}

}  // namespace oskel
