#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator_face.h"
#include "web/browser_host.h"

namespace oskel::web {

// What the page kept of the calculator: the state file's and the tape file's texts.
struct StoredState {
    std::string State;
    std::string Tape;
};

// How the stored state was taken at start.
enum class StartVerdict {
    Fresh,     // nothing was stored: the calculator starts with its start values
    Restored,  // the stored state was read
    SetAside,  // it was no state file of ours (or could not be read): start values, the text kept aside
};

// One calculator in a web page: its host and the calculator, with its state folder in the
// module's memory file system, where the core reads and writes the state file exactly as on
// the desktop. The page keeps the files' texts in the browser's storage and hands them over
// at start; whenever the calculator wrote them, WrittenState gives them back.
class WebSession {
public:
    explicit WebSession(char systemDecimalSeparator);

    StartVerdict Start(const StoredState& stored);

    CalculatorFace& Calculator() { return *Calc; }
    BrowserHost& Host() { return PageHost; }

    // The files' texts when the calculator wrote its state since the last call (leaving
    // program mode, SaveState); nothing otherwise.
    std::optional<StoredState> WrittenState();
    // Writes the state now (the page is hidden or closed); false when it could not be.
    bool SaveState();

    // A file the user picked, put where the core can read it; removed again by the caller
    // (RemoveFile). A name with folders or odd characters is kept only for its last part.
    std::filesystem::path PutFile(std::string_view name, std::string_view bytes);
    // The path for a file the core writes and the page then offers for download.
    std::filesystem::path OutgoingFile(std::string_view name);
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    static void RemoveFile(const std::filesystem::path& path);

private:
    BrowserHost PageHost;
    std::unique_ptr<CalculatorFace> Calc;
};

}  // namespace oskel::web
