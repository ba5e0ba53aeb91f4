// The module's face to the page's script (web/calculator.js): plain C functions over one
// WebSession, which the page opens once. Texts go both ways as UTF-8; a text handed back
// lives in the session until the next call that hands one back.
#include <emscripten.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/pc_key_names.h"
#include "web/face_json.h"
#include "web/view_json.h"
#include "web/web_session.h"

using oskel::CalculatorFace;
using oskel::web::WebSession;

namespace {

// A session with the last text it handed back.
struct PageSession {
    explicit PageSession(char separator) : Session(separator) {}
    WebSession Session;
    std::string Reply;
};

const char* Hand(PageSession* page, std::string text) {
    page->Reply = std::move(text);
    return page->Reply.c_str();
}

std::string_view Bytes(const char* data, int size) {
    return size > 0 ? std::string_view(data, static_cast<std::size_t>(size)) : std::string_view();
}

// The menu's commands that take no argument, by the names the page uses.
struct MenuCommand {
    std::string_view Name;
    void (CalculatorFace::*Run)();
};

constexpr std::array MenuCommands{
    MenuCommand{"copy", &CalculatorFace::Copytoclipboard1Click},
    MenuCommand{"showRunning", &CalculatorFace::ShowRunning1Click},
    MenuCommand{"fullSpeed", &CalculatorFace::Runatfullspeed1Click},
    MenuCommand{"reinit", &CalculatorFace::Reinit1Click},
    MenuCommand{"radixComma", &CalculatorFace::RadixmarkComma1Click},
    MenuCommand{"radixDot", &CalculatorFace::RadixMarkDot1Click},
    MenuCommand{"stop", &CalculatorFace::StopRun},
};

// A file the user picked, read by one of the calculator's file commands.
int ReadPickedFile(PageSession* page, const char* name, const char* data, int size,
                   bool (CalculatorFace::*read)(const std::string&)) {
    const auto path = page->Session.PutFile(name, Bytes(data, size));
    const bool done = (page->Session.Calculator().*read)(path.string());
    WebSession::RemoveFile(path);
    return done ? 1 : 0;
}

}  // namespace

extern "C" {

// The page opens one session and keeps it for as long as it lives.
EMSCRIPTEN_KEEPALIVE PageSession* oskel_open(int decimalSeparator) {
    return new PageSession(static_cast<char>(decimalSeparator));
}

EMSCRIPTEN_KEEPALIVE const char* oskel_face(PageSession* page) {
    return Hand(page, oskel::web::FaceJson());
}

// 0: nothing was stored, 1: the stored state was read, 2: it was set aside.
EMSCRIPTEN_KEEPALIVE int oskel_start(PageSession* page, const char* state, int stateSize, const char* tape,
                                     int tapeSize) {
    oskel::web::StoredState stored{std::string(Bytes(state, stateSize)), std::string(Bytes(tape, tapeSize))};
    return static_cast<int>(page->Session.Start(stored));
}

EMSCRIPTEN_KEEPALIVE void oskel_click(PageSession* page, int keycode) {
    page->Session.Calculator().Click(keycode);
}

// A key of the PC keyboard by what it types (KeyboardEvent.key, letters in upper case), on the
// numeric pad or not, and the digit of the main block's digit row by place (-1 elsewhere).
// 1 when it is one of the calculator's keys.
EMSCRIPTEN_KEEPALIVE int oskel_pc_key(PageSession* page, const char* name, int onPad, int digitByPlace,
                                      int shift) {
    std::optional<oskel::PcKeyPress> press;
    if (!onPad && digitByPlace >= 0 && digitByPlace <= 9)
        press = oskel::DigitRowKey(digitByPlace, shift != 0);
    else
        press = oskel::MapNamedKey(name, onPad ? oskel::KeyBlock::Pad : oskel::KeyBlock::Main, shift != 0);
    if (!press) return 0;
    page->Session.Calculator().FormKeyDown(press->VirtualKey, press->ShiftDown);
    return 1;
}

EMSCRIPTEN_KEEPALIVE void oskel_advance(PageSession* page) {
    page->Session.Host().DeadlineReached();
}

EMSCRIPTEN_KEEPALIVE int oskel_command(PageSession* page, const char* name) {
    for (const MenuCommand& command : MenuCommands) {
        if (command.Name != name) continue;
        (page->Session.Calculator().*command.Run)();
        return 1;
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE int oskel_paste(PageSession* page, const char* text) {
    return page->Session.Calculator().PasteNumber(text) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int oskel_paste_listing(PageSession* page, const char* text) {
    return page->Session.Calculator().PasteListing(text) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void oskel_select_row(PageSession* page, int row) {
    page->Session.Calculator().grdProgSelectCell(row);
}

EMSCRIPTEN_KEEPALIVE const char* oskel_display(PageSession* page) {
    return Hand(page, oskel::web::DisplayJson(page->Session.Calculator()));
}

EMSCRIPTEN_KEEPALIVE const char* oskel_registers(PageSession* page) {
    return Hand(page, oskel::web::RegistersJson(page->Session.Calculator()));
}

EMSCRIPTEN_KEEPALIVE const char* oskel_program(PageSession* page, int first, int count) {
    return Hand(page, oskel::web::ProgramJson(page->Session.Calculator(), first, count));
}

EMSCRIPTEN_KEEPALIVE const char* oskel_tape(PageSession* page) {
    return Hand(page, oskel::web::TapeJson(page->Session.Calculator()));
}

EMSCRIPTEN_KEEPALIVE void oskel_clear_tape(PageSession* page) {
    page->Session.Calculator().ClearTape();
}

EMSCRIPTEN_KEEPALIVE const char* oskel_clipboard_text(PageSession* page) {
    return Hand(page, page->Session.Calculator().ClipboardText());
}

EMSCRIPTEN_KEEPALIVE const char* oskel_listing(PageSession* page) {
    return Hand(page, page->Session.Calculator().ListingText());
}

EMSCRIPTEN_KEEPALIVE int oskel_load_program(PageSession* page, const char* name, const char* data, int size) {
    return ReadPickedFile(page, name, data, size, &CalculatorFace::LoadProgram);
}

EMSCRIPTEN_KEEPALIVE int oskel_import_listing(PageSession* page, const char* name, const char* data,
                                              int size) {
    return ReadPickedFile(page, name, data, size, &CalculatorFace::ImportListing);
}

// The program as a .prg file's text, or nothing (and a message) when it could not be made.
EMSCRIPTEN_KEEPALIVE const char* oskel_save_program(PageSession* page, const char* name) {
    const auto path = page->Session.OutgoingFile(name);
    std::string text;
    if (page->Session.Calculator().SaveProgram(path.string())) text = WebSession::ReadFile(path).value_or("");
    WebSession::RemoveFile(path);
    return Hand(page, std::move(text));
}

EMSCRIPTEN_KEEPALIVE int oskel_save_state(PageSession* page) {
    return page->Session.SaveState() ? 1 : 0;
}

// {"state": ..., "tape": ...} when the calculator wrote its state since last asked, else "".
EMSCRIPTEN_KEEPALIVE const char* oskel_written_state(PageSession* page) {
    const auto written = page->Session.WrittenState();
    if (!written) return Hand(page, {});
    const nlohmann::json texts = {{"state", written->State}, {"tape", written->Tape}};
    return Hand(page, texts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // extern "C"
