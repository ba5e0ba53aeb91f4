#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace oskel::cli::testing {

// oskel-cli as a process of its own, for what only a whole process shows: signals, the
// terminal, the bytes it prints.
struct CliProcess {
    // What the process reads: nothing; a terminal of its own, which also shows all it
    // prints; or a pipe that stays open until CloseInput.
    enum class Input { Empty, Terminal, Pipe };

    // Starts oskel-cli with the arguments (see Write and Finish).
    CliProcess(const std::vector<std::string>& arguments, Input input = Input::Empty);
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    // Waits until the process has used this much processor time: it is then busy running.
    bool WaitUntilBusy(double seconds) const;
    void Interrupt() const;
    void Signal(int signalNumber) const;
    // Types into the terminal, or writes into the pipe.
    void Write(const std::string& text) const;
    void CloseInput();
    // Reads what it prints until `text` shows; false when it ends first.
    bool WaitForOutput(const std::string& text, std::string& output) const;
    // Presses Ctrl-C until it ends: one that comes just before a wait for keys is only
    // seen once the wait ends, as in a terminal.
    void InterruptUntilEnded();
    // Everything it printed (both streams through the terminal, else standard output),
    // once it has ended; its exit status, or -1 when it did not exit normally (or was killed
    // after two minutes without a word).
    int Finish(std::string& output);

    int Pid = -1;
    int Output = -1;    // the read end: a pipe, or the terminal's master side
    int InputEnd = -1;  // the write end of the input pipe
    int Status = -1;    // the wait status once it has ended
};

// A quick run to its end: exit status and standard output.
int RunCli(const std::vector<std::string>& arguments, std::string& output);

}  // namespace oskel::cli::testing
