/*
 * Runs the oskel-cli program named by OSKEL_CLI_PATH as a child process so tests can see what only
 * a whole process shows. The constructor forks and execs it, reading from nothing, a
 * pseudo-terminal or a pipe. Output holds the read end, and also the terminal's master side that
 * Write types into. Tests then wait on processor time or printed text, send signals, and call
 * Finish last. Finish gathers the output, reaps the child and sets Pid to -1, so the destructor
 * kills and reaps only a child that was never reaped.
 */
#include "cli_process.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace oskel::cli::testing {

namespace {

// Runs only in the forked child. execv needs mutable char*, so the arguments are copied first. If
// exec fails, _exit(127) ends the child without running the parent's destructors or atexit
// handlers.
[[noreturn]] void Execute(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = OSKEL_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// User and system time of a process, in seconds.
double ProcessorSeconds(int pid) {
    // When the file cannot be read the text is empty, rfind finds no ')' and the result is 0.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t end = text.rfind(')');  // the name may hold blanks
    if (end == std::string::npos) return 0;
    // The +2 skips ") ", so the stream starts at field 3, the state.
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    for (int i = 3; i < 14; ++i) fields >> field;  // state .. cmajflt
    double user = 0;
    double system = 0;
    // Fields 14 and 15 are counted in clock ticks: 150 user plus 50 system at 100 ticks per second
    // gives 2.0 seconds.
    fields >> user >> system;
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

}  // namespace

CliProcess::CliProcess(const std::vector<std::string>& arguments, Input input) {
    if (input == Input::Terminal) {
        // forkpty puts the child's standard input, output and error on the terminal's slave side,
        // so Output then carries both streams.
        Pid = ::forkpty(&Output, nullptr, nullptr, nullptr);
        if (Pid == 0) Execute(arguments);
        return;
    }
    int outputEnds[2];
    int inputEnds[2] = {-1, -1};
    // On failure Pid stays -1 and no child exists.
    if (::pipe(outputEnds) != 0) return;
    if (input == Input::Pipe && ::pipe(inputEnds) != 0) return;
    Pid = ::fork();
    // In the child, the ends it does not use are closed. Otherwise an open write end of the output
    // pipe would keep the parent from ever seeing end of file.
    if (Pid == 0) {
        ::dup2(outputEnds[1], STDOUT_FILENO);
        ::close(outputEnds[0]);
        ::close(outputEnds[1]);
        if (input == Input::Pipe) {
            ::dup2(inputEnds[0], STDIN_FILENO);
            ::close(inputEnds[0]);
            ::close(inputEnds[1]);
        } else {
            ::close(STDIN_FILENO);
        }
        Execute(arguments);
    }
    ::close(outputEnds[1]);
    // The parent closes its copy of the write end, so a read returns 0 once the child and its
    // descendants have closed theirs.
    Output = outputEnds[0];
    if (input == Input::Pipe) {
        ::close(inputEnds[0]);
        InputEnd = inputEnds[1];
    }
}

CliProcess::~CliProcess() {
    // Status >= 0 means InterruptUntilEnded has already reaped the child. Finish sets Pid to -1.
    if (Pid > 0 && Status < 0) {
        ::kill(Pid, SIGKILL);
        ::waitpid(Pid, nullptr, 0);
    }
    if (Output >= 0) ::close(Output);
    if (InputEnd >= 0) ::close(InputEnd);
}

bool CliProcess::WaitUntilBusy(double seconds) const {
    // A bound on the wait only, so that a fault shows as a failure instead of a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // A child that has already ended reads as 0 seconds, so this waits until the two-minute bound.
    while (ProcessorSeconds(Pid) < seconds) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void CliProcess::Interrupt() const {
    Signal(SIGINT);
}

void CliProcess::Signal(int signalNumber) const {
    ::kill(Pid, signalNumber);
}

void CliProcess::Write(const std::string& text) const {
    // With a pipe open the text goes into it. Otherwise it is typed on the terminal's master side.
    if (::write(InputEnd >= 0 ? InputEnd : Output, text.data(), text.size()) < 0) return;
}

void CliProcess::CloseInput() {
    if (InputEnd >= 0) ::close(InputEnd);
    // Set to -1 so the destructor does not close the descriptor a second time.
    InputEnd = -1;
}

bool CliProcess::WaitForOutput(const std::string& text, std::string& output) const {
    char block[4096];
    // The search also covers text already gathered in output by earlier calls.
    while (output.find(text) == std::string::npos) {
        // A bound on the wait only, so that a fault shows as a failure instead of a hang.
        pollfd ready = {Output, POLLIN, 0};
        if (::poll(&ready, 1, 120'000) <= 0) return false;
        const ssize_t count = ::read(Output, block, sizeof block);
        if (count <= 0) return false;
        output.append(block, static_cast<std::size_t>(count));
    }
    return true;
}

void CliProcess::InterruptUntilEnded() {
    // About ten seconds at most: 100 presses, 100 ms apart. A reaped status is kept so Finish does
    // not wait on the child again.
    for (int attempt = 0; attempt < 100 && Status < 0; ++attempt) {
        Interrupt();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int status = 0;
        if (::waitpid(Pid, &status, WNOHANG) == Pid) Status = status;
    }
}

int CliProcess::Finish(std::string& output) {
    char block[4096];
    while (true) {
        // Bounded as WaitForOutput is: a process that never ends is killed and fails the test.
        pollfd ready = {Output, POLLIN, 0};
        if (::poll(&ready, 1, 120'000) <= 0) {
            ::kill(Pid, SIGKILL);
            break;
        }
        const ssize_t count = ::read(Output, block, sizeof block);
        // 0 is end of file on a pipe. A terminal's master side fails instead once the child is
        // gone.
        if (count <= 0) break;
        output.append(block, static_cast<std::size_t>(count));
    }
    if (Status < 0) ::waitpid(Pid, &Status, 0);
    Pid = -1;
    // A child killed by a signal, including the SIGKILL above, gives -1.
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

int RunCli(const std::vector<std::string>& arguments, std::string& output) {
    // Input::Empty: the child has no standard input, and process is destroyed right after Finish.
    CliProcess process(arguments);
    return process.Finish(output);
}

}  // namespace oskel::cli::testing
