/*
 * Carries the calculator's host duties into a web page. The clock is emscripten_get_now, floored
 * to whole milliseconds for TickCount and to whole microseconds for PerformanceCounter. Settled
 * asks the core for its next deadline and arms the page's one timer for the time left, or disarms
 * it. When that timer fires, the page calls DeadlineReached, which advances the core. Every other
 * callback becomes a named notice to Module.host with an optional text and flag.
 */
#include "web/browser_host.h"

#include <emscripten.h>

#include <cmath>
#include <optional>

namespace oskel::web {

namespace {

// The page's side of the host: each notice goes to the object the page gave the module
// (Module.host, see web/host.js).
// clang-format off
EM_JS(void, ArmPageTimer, (double delay), { Module.host.armTimer(delay); });
EM_JS(void, PageNotice, (const char* name, const char* text, int flag), {
    Module.host.notice(UTF8ToString(name), UTF8ToString(text), flag);
});
// clang-format on

void Notice(const char* name, const std::string& text = {}, int flag = 0) {
    // The text's buffer lives only for this call, so the page must copy what it keeps; an omitted
    // text arrives as an empty string and an omitted flag as 0.
    PageNotice(name, text.c_str(), flag);
}

}  // namespace

std::uint64_t BrowserHost::TickCount() {
    return static_cast<std::uint64_t>(std::floor(emscripten_get_now()));
}

std::uint64_t BrowserHost::PerformanceCounter() {
    return static_cast<std::uint64_t>(std::floor(emscripten_get_now() * 1000));
}

void BrowserHost::Settled() {
    // Without a core there can be no deadline, so the timer is disarmed just as when the core
    // reports none.
    const std::optional<std::uint64_t> next = Core != nullptr ? Core->NextDeadline() : std::nullopt;
    if (!next) {
        ArmPageTimer(-1);
        return;
    }
    const std::uint64_t now = TickCount();
    // A deadline already past arms with 0 instead of wrapping the unsigned difference: next 1000,
    // now 1005 gives 0, not a huge delay; next 1005, now 1000 gives 5 ms.
    ArmPageTimer(*next > now ? static_cast<double>(*next - now) : 0);
}

void BrowserHost::DeadlineReached() {
    // Advance tells us again (Settled) once it is done, which arms the timer anew.
    if (Core != nullptr) Core->Advance(TickCount());
}

void BrowserHost::ShowMessage(const std::string& text) {
    Notice("message", text);
}

void BrowserHost::MessageShown(const std::string& text) {
    Notice("messageShown", text);
}

void BrowserHost::DisplayChanged() {
    Notice("display");
}

void BrowserHost::UpdateRegisterWindows() {
    Notice("registers");
}

void BrowserHost::UpdateFrmProg(bool full) {
    // The flag carries full as 1 or 0.
    Notice("program", {}, full ? 1 : 0);
}

void BrowserHost::HideInspectorWindows() {
    Notice("hidePanels");
}

void BrowserHost::TapePrinted(const std::string& line) {
    Notice("tapeLine", line);
}

void BrowserHost::TapeReset() {
    Notice("tapeReset");
}

void BrowserHost::SetRadixMarkChecks(char radixMark) {
    // The radix mark goes as a one-character text, such as ",".
    Notice("radixMark", std::string(1, radixMark));
}

void BrowserHost::CloseApplication() {
    Notice("close");
}

void BrowserHost::HideApplication() {
    Notice("hide");
}

void BrowserHost::SetClipboardText(const std::string& text) {
    Notice("clipboard", text);
}

}  // namespace oskel::web
