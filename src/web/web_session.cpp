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
    TakeStateFile();
    return verdict;
}

void WebSession::TakeStateFile() {
    LastStateStamp = StampOf(StateFolder / StateFileName);
    LastStateText = ReadFile(StateFolder / StateFileName);
}

std::optional<WebSession::FileStamp> WebSession::StampOf(const fs::path& path) {
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    return FileStamp{time, size};
}

std::optional<StoredState> WebSession::WrittenState() {
    // The stamp alone misses a write: the file system keeps whole seconds, and a state written
    // twice in one second is often as long as before (Reg0=7, then Reg0=1). The text tells.
    const std::optional<FileStamp> stamp = StampOf(StateFolder / StateFileName);
    if (stamp == LastStateStamp && ReadFile(StateFolder / StateFileName) == LastStateText)
        return std::nullopt;
    TakeStateFile();
    // No file (Reinit removed it): an empty state, which the page stores as none.
    StoredState written;
    written.State = LastStateText.value_or("");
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
