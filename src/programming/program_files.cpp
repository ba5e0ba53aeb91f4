// "Load program ..." and "Save program as ...": program memory to and from a file.
#include <filesystem>

#include "engine/calculator.h"
#include "programming/program_file.h"

namespace oskel {

namespace {

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

bool Calculator::LoadProgram(const std::string& path) {
    return Guard([&] {
        ProgramFileContents contents = ReadProgramFile(path);
        FileError = contents.Failure;
        if (FileError) {
            HostRef.ShowMessage("Cannot open file \"" + path + "\". " + FailureText(contents));
            return false;
        }
        FinishWaits();
        Program = std::move(contents.Lines);
        ProgramPointer = Program.empty() ? 0 : 1;
        ProgramName = FileNameOf(path);
        UpdateFrmProg(true);
        Display();
        return true;
    });
}

bool Calculator::SaveProgram(const std::string& path) {
    return Guard([&] {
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
