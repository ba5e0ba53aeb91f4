#include "web/web_session.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "persistence/ini_file.h"
#include "persistence/state_file.h"

namespace oskel::web {

namespace fs = std::filesystem;

namespace {

const fs::path StateFolder = "/oskel";
// Where the files the user picks and the files offered for download lie, and the working
// folder, so that the calculator's messages name a file as the user knows it ("bad.txt").
const fs::path FileFolder = "/files";
constexpr std::string_view TapeFileName = "Oskel-tape.txt";

bool WriteWholeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The last part of a name, without what a file system would take for a folder.
std::string PlainName(std::string_view name) {
    if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    std::string plain(name);
    if (plain.empty() || plain == "." || plain == "..") plain = "file";
    return plain;
}

}  // namespace

WebSession::WebSession(char systemDecimalSeparator) : Calc(MakeCalculator(PageHost)) {
    Calc->SetSystemDecimalSeparator(systemDecimalSeparator);
}

StartVerdict WebSession::Start(const StoredState& stored) {
    std::error_code error;
    for (const fs::path& folder : {StateFolder, FileFolder}) fs::create_directories(folder, error);
    fs::current_path(FileFolder, error);
    StartVerdict verdict = StartVerdict::Fresh;
    if (!LooksLikeStateFile(stored.State)) {
        verdict = StartVerdict::SetAside;
    } else if (!stored.State.empty()) {
        verdict = WriteWholeFile(StateFolder / StateFileName, stored.State) ? StartVerdict::Restored
                                                                            : StartVerdict::SetAside;
    }
    if (!stored.Tape.empty()) WriteWholeFile(StateFolder / TapeFileName, stored.Tape);
    Calc->SetStateDirectory(StateFolder.string());
    Calc->FormCreate("");
    Calc->FormShow();
    // A state file the core could not read is left as it is (and reported): set it aside too.
    if (verdict == StartVerdict::Restored && ReadStateFile(StateFolder / StateFileName).Failure) {
        fs::remove(StateFolder / StateFileName, error);
        verdict = StartVerdict::SetAside;
    }
    PageHost.TakeStateFileChange();  // the page holds what the start found
    return verdict;
}

std::optional<StoredState> WebSession::WrittenState() {
    // The calculator tells its host when it writes or removes the file: a file stamp would
    // miss a state written twice in one second at the same length (Reg0=7, then Reg0=1).
    if (!PageHost.TakeStateFileChange()) return std::nullopt;
    // No file (Reinit removed it): an empty state, which the page stores as none.
    StoredState written;
    written.State = ReadFile(StateFolder / StateFileName).value_or("");
    written.Tape = ReadFile(StateFolder / TapeFileName).value_or("");
    return written;
}

bool WebSession::SaveState() {
    return Calc->SaveOskel();
}

fs::path WebSession::PutFile(std::string_view name, std::string_view bytes) {
    const fs::path path = PlainName(name);
    WriteWholeFile(path, bytes);
    return path;
}

fs::path WebSession::OutgoingFile(std::string_view name) {
    return PlainName(name);
}

std::optional<std::string> WebSession::ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WebSession::RemoveFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
}

}  // namespace oskel::web
