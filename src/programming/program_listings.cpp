// Program listings: export to a file, import from a file or a pasted text.
#include <filesystem>

#include "display/outside_text.h"
#include "display/program_listing.h"
#include "engine/calculator.h"
#include "persistence/file_reader.h"
#include "persistence/file_writer.h"

namespace oskel {

namespace {

constexpr std::string_view PastedProgramName = "(pasted)";

// The same path the program loader treats as standard input; any other path is read as a plain
// file.
FileText ReadListingFile(const std::string& path) {
    return path == "/dev/stdin" ? ReadStandardInput() : ReadFileText(path);
}

}  // namespace

std::string Calculator::ListingText() const {
    return ProgramListing(Program, ProgramName);
}

// The listing is made from program memory and its name at the time of the call, then replaces the
// file's content through ReplaceFileContent.
bool Calculator::ExportListing(const std::string& path) {
    return Guard([&] {
        DiskFileWriter writer;
        FileError = ReplaceFileContent(path, ListingText(), writer);
        if (!FileError) return true;
        HostRef.ShowMessage("Cannot create file \"" + path + "\". " + FileError.message());
        return false;
    });
}

bool Calculator::ImportListing(const std::string& path) {
    return Guard([&] {
        const FileText file = ReadListingFile(path);
        FileError = file.Failure;
        if (FileError) {
            HostRef.ShowMessage("Cannot open file \"" + path + "\". " + FileError.message());
            return false;
        }
        ListingReading listing = ReadListing(file.Text);
        if (listing.Failed()) {
            // A listing that reads but does not parse has no system error of its own, so
            // invalid_argument stands for it in FileError.
            FileError = std::make_error_code(std::errc::invalid_argument);
            HostRef.ShowMessage("Cannot import \"" + path + "\". " + listing.Failure);
            return false;
        }
        TakeProgram(std::move(listing.Lines), std::filesystem::path(path).filename().string());
        return true;
    });
}

// Pasted text is parsed as an imported file is, but FileError is left as it was whatever the
// outcome.
bool Calculator::PasteListing(std::string_view text) {
    return Guard([&] {
        ListingReading listing = ReadListing(text);
        if (listing.Failed()) {
            HostRef.ShowMessage("Cannot paste the listing. " + listing.Failure);
            return false;
        }
        TakeProgram(std::move(listing.Lines), std::string(PastedProgramName));
        return true;
    });
}

// As a program file loads: the pointer at the first step.
void Calculator::TakeProgram(std::vector<std::string> lines, std::string name) {
    InterruptForCommand();
    Program = std::move(lines);
    // An empty program leaves the pointer at step 000; otherwise it points at step 001.
    ProgramPointer = Program.empty() ? 0 : 1;
    ProgramName = std::move(name);
    // True because the lines themselves changed, so the window takes them anew rather than only
    // the pointer.
    UpdateFrmProg(true);
    Display();
}

}  // namespace oskel
