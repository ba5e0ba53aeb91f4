#pragma once

#include <functional>
#include <string>

#include "engine/headless_host.h"

namespace oskel::cli {

// The headless host of the command line: messages are kept in Messages, as on any
// headless host, and are also handed to the front end so that the user sees them.
class CliHost : public HeadlessHost {
public:
    std::function<void(const std::string&)> OnMessageBox;
    // Messages on the display (errors, prefix, step previews), once the display shows them.
    std::function<void(const std::string&)> OnDisplayMessage;
    // Each line the paper tape prints.
    std::function<void(const std::string&)> OnTapeLine;

    void ShowMessage(const std::string& text) override {
        HeadlessHost::ShowMessage(text);
        if (OnMessageBox) OnMessageBox(text);
    }
    void MessageShown(const std::string& text) override {
        HeadlessHost::MessageShown(text);
        if (OnDisplayMessage) OnDisplayMessage(text);
    }
    void TapePrinted(const std::string& line) override {
        if (OnTapeLine) OnTapeLine(line);
    }
};

}  // namespace oskel::cli
