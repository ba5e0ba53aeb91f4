#pragma once

#include <functional>
#include <string>

#include "engine/headless_host.h"

namespace oskel::cli {

// The headless host of the command line: message boxes are kept in Messages, as on any
// headless host, and are also handed to OnMessageBox so that the user sees them.
class CliHost : public HeadlessHost {
public:
    std::function<void(const std::string&)> OnMessageBox;

    void ShowMessage(const std::string& text) override {
        HeadlessHost::ShowMessage(text);
        if (OnMessageBox) OnMessageBox(text);
    }
};

}  // namespace oskel::cli
