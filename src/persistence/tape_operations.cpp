// The paper tape's own file "Oskel-tape.txt" in the state folder, and "Save as ...".
#include <filesystem>
#include <system_error>

#include "display/outside_text.h"
#include "display/tape_line_reader.h"
#include "engine/calculator.h"
#include "persistence/file_reader.h"
#include "persistence/file_writer.h"
#include "persistence/state_folder.h"

namespace oskel {

namespace fs = std::filesystem;

namespace {

fs::path TapeFilePath(const std::string& directory) {
    return fs::path(directory) / TapeFileName;
}

std::error_code WriteText(const fs::path& path, std::string_view text) {
    DiskFileWriter writer;
    return ReplaceFileContent(path, text, writer);
}

}  // namespace

void Calculator::ReadTapeFile() {
    if (StateDirectory.empty()) return;
    const fs::path path = TapeFilePath(StateDirectory);
    std::error_code missing;
    // No file yet (or no state folder yet): the tape starts empty, without a word.
    if (fs::symlink_status(path, missing).type() == fs::file_type::not_found) return;
    // Read a block at a time into bounded lines: no tape file costs more than the tape keeps.
    TapeLineReader reader(PaperTape::MostLines);
    TapeFileRefusal = ReadFileBlocks(path, [&](std::string_view block) { reader.Read(block); });
    if (TapeFileRefusal) {
        HostRef.ShowMessage("Cannot read the tape \"" + ShownOutsideText(path.string()) + "\". " +
                            TapeFileRefusal.message() + ". It is left as it is.");
        return;
    }
    TapeRoll.Restore(std::move(reader).Finish());
    HostRef.TapeReset();
}

// Written only when the tape changed, and never over a file that could not be read. Either
// failure is left in FileError, though the state file was written.
void Calculator::WriteTapeFile() {
    if (StateDirectory.empty()) return;
    FileError = TapeFileRefusal;
    if (TapeFileRefusal || !TapeRoll.Changed()) return;
    const fs::path path = TapeFilePath(StateDirectory);
    FileError = WriteText(path, TapeRoll.Text());
    if (FileError) {
        HostRef.ShowMessage("Cannot write the tape \"" + ShownOutsideText(path.string()) + "\". " +
                            FileError.message());
        return;
    }
    TapeRoll.MarkSaved();
}

bool Calculator::SaveTapeAs(const std::string& path) {
    return Guard([&] {
        FileError = WriteText(path, TapeRoll.Text());
        if (!FileError) return true;
        HostRef.ShowMessage("Cannot create file \"" + ShownOutsideText(path) + "\". " + FileError.message());
        return false;
    });
}

}  // namespace oskel
