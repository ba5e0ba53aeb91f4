// "Load program ..." and "Save program as ...": program memory to and from a file.
#include <filesystem>

#include "display/outside_text.h"
#include "engine/calculator.h"
#include "programming/program_file.h"

namespace oskel {

namespace {

// Only the last path component is kept, so the program is named like its file, e.g.
// "progs/sum.txt" gives "sum.txt".
std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

bool Calculator::LoadProgram(const std::string& path) {
    return Guard([&] {
        ProgramFileContents contents = ReadProgramFile(path);
        // FileError keeps the reason of the last attempt; a successful read clears it, because
        // Failure is then empty.
        FileError = contents.Failure;
        if (FileError) {
            HostRef.ShowMessage("Cannot open file \"" + path + "\". " + FailureText(contents));
            return false;
        }
        TakeProgram(std::move(contents.Lines), FileNameOf(path));
        return true;
    });
}

bool Calculator::SaveProgram(const std::string& path) {
    return Guard([&] {
        // The whole program memory is written; on failure the program's name and the window stay
        // as they were.
        FileError = WriteProgramFile(path, Program);
        if (FileError) {
            HostRef.ShowMessage("Cannot create file \"" + path + "\". " + FileError.message());
            return false;
        }
        ProgramName = FileNameOf(path);
        UpdateFrmProg(false);  // the window shows the program's name
        return true;
    });
}

}  // namespace oskel
