// The paper tape's own file "Oskel-tape.txt" in the state folder, and "Save as ...".
#include <filesystem>
#include <system_error>

#include "display/outside_text.h"
#include "display/tape_line_reader.h"
#include "engine/calculator.h"
#include "persistence/file_reader.h"
#include "persistence/file_writer.h"

namespace oskel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TapeFileName = "Oskel-tape.txt";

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
    const std::error_code failure = ReadFileBlocks(path, [&](std::string_view block) { reader.Read(block); });
    TapeFileRefused = static_cast<bool>(failure);
    if (TapeFileRefused) {
        HostRef.ShowMessage("Cannot read the tape \"" + ShownOutsideText(path.string()) + "\". " +
                            failure.message() + ". It is left as it is.");
        return;
    }
    TapeRoll.Restore(std::move(reader).Finish());
    HostRef.TapeReset();
}

// Written only when the tape changed, and never over a file that could not be read.
void Calculator::WriteTapeFile() {
    if (StateDirectory.empty() || TapeFileRefused || !TapeRoll.Changed()) return;
    const fs::path path = TapeFilePath(StateDirectory);
    if (const std::error_code error = WriteText(path, TapeRoll.Text())) {
        HostRef.ShowMessage("Cannot write the tape \"" + ShownOutsideText(path.string()) + "\". " +
                            error.message());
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
