#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace oskel::cli::testing {

// oskel-cli as a process of its own, for what only a whole process shows: signals, the
// terminal, the bytes it prints.
struct CliProcess {
    // Starts oskel-cli with the arguments; standard input is empty unless `terminal`, in
    // which case the process gets a terminal of its own (see Write and ReadAll).
    CliProcess(const std::vector<std::string>& arguments, bool terminal = false);
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    // Waits until the process has used this much processor time: it is then busy running.
    bool WaitUntilBusy(double seconds) const;
    void Interrupt() const;
    void Write(const std::string& text) const;
    // Reads what it prints until `text` shows; false when it ends first.
    bool WaitForOutput(const std::string& text, std::string& output) const;
    // Presses Ctrl-C until it ends: one that comes just before a wait for keys is only
    // seen once the wait ends, as in a terminal.
    void InterruptUntilEnded();
    // Everything it printed (both streams through the terminal, else standard output),
    // once it has ended; its exit status, or -1 when it did not exit normally.
    int Finish(std::string& output);

    int Pid = -1;
    int Output = -1;  // the read end: a pipe, or the terminal's master side
    int Status = -1;  // the wait status once it has ended
};

// A quick run to its end: exit status and standard output.
int RunCli(const std::vector<std::string>& arguments, std::string& output);

}  // namespace oskel::cli::testing
