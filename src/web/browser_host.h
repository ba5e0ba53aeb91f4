#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/host.h"

namespace oskel::web {

// The calculator's surroundings in a web page: the clock is performance.now(), and one
// page timer (setTimeout) is armed for the calculator's next deadline, as the desktop arms
// its one QTimer. Everything else goes to the page's script (web/host.js) as a notice.
class BrowserHost : public Host {
public:
    std::uint64_t TickCount() override;
    std::uint64_t PerformanceCounter() override;
    void Settled() override;
    void ShowMessage(const std::string& text) override;
    void MessageShown(const std::string& text) override;
    void DisplayChanged() override;
    void UpdateRegisterWindows() override;
    void UpdateFrmProg(bool full) override;
    void HideInspectorWindows() override;
    void TapePrinted(const std::string& line) override;
    void TapeReset() override;
    void SetRadixMarkChecks(char radixMark) override;
    void CloseApplication() override;
    void HideApplication() override;
    void SetClipboardText(const std::string& text) override;

    void StateFileChanged() override { StateFileChangedSinceAsked = true; }

    // The page's timer went off: everything due by now is carried out.
    void DeadlineReached();
    // Whether the calculator wrote or removed its state file since the last call.
    bool TakeStateFileChange() { return std::exchange(StateFileChangedSinceAsked, false); }

private:
    bool StateFileChangedSinceAsked = false;
};

}  // namespace oskel::web
