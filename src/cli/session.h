#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/cli_host.h"
#include "cli/options.h"
#include "engine/calculator_face.h"
#include "system/state_folder_lock.h"

namespace oskel::cli {

// One calculator on a headless host, driven by the command line: started from the
// state directory when one is given, fed key by key, saved at the end as closing the
// window does.
class CliSession {
public:
    explicit CliSession(const CliOptions& options);
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // The state folder's lock, separator, state file, radix mark, program file, program
    // listing. False when another calculator holds the state folder, or the program file or
    // the listing could not be loaded (standard error or the message box says why).
    bool Start();
    // Clicks one key and lets a program run it starts go on to its end, or until Ctrl-C
    // stops it (SIGTERM or SIGHUP also ends the session). Does nothing once the session has ended.
    void Press(int keycode);
    // Whether Ctrl-C stopped the run of the last key: the keys after it are not pressed.
    bool RunInterrupted() const { return InterruptedRun; }
    // Called outside a run: a Ctrl-C not yet taken, SIGTERM or SIGHUP ends the session as ON
    // does. Returns whether the session has ended.
    bool EndOnInterrupt();
    // Calls `report` with the display line whenever a message shows on the display; on
    // the command line a message is otherwise gone before the keys are done.
    void ReportDisplayMessages(std::function<void(const std::string&)> report);
    // Whether ON or a signal has ended the session: later keys are not pressed.
    bool Closed() const { return Host.Closed || Ended; }
    // Writes the program file, the listing and the state file as asked. False when one could not be
    // written (the message box says why).
    bool Finish();

    std::string DisplayLine() const;
    nlohmann::ordered_json Report() const;

private:
    void RunToEnd();
    bool InterruptPending() const;
    void StopRun(const std::string& notice);

    const CliOptions& Options;
    system::StateFolderLock FolderLock;
    CliHost Host;
    const std::unique_ptr<CalculatorFace> Calc = MakeCalculator(Host);
    int InterruptsTaken;  // Ctrl-C from before the session is none of its own
    bool InterruptedRun = false;
    bool Ended = false;
};

}  // namespace oskel::cli
