/*
 * Turns SIGTERM, SIGHUP and SIGINT into the Received Qt signal. The constructor makes a
 * non-blocking socket pair and installs a handler that writes each signal's number as one byte
 * into the first end. A notifier on the other end calls ReadSignals from the event loop, and
 * ReadSignals empties the socket. The destructor restores the default handlers before it closes
 * the sockets.
 */
#include "ui/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace oskel::ui {

namespace {

constexpr std::array HandledSignals{SIGTERM, SIGHUP, SIGINT};

// The handler's only reach outside itself: the socket pair's two ends.
int SignalSockets[2] = {-1, -1};

extern "C" void WriteSignalNumber(int signalNumber) {
    // The write can change errno. Restoring it keeps the value that the interrupted code was
    // relying on.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full socket already holds a wake-up: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(SignalSockets[0], &byte, 1);
    errno = savedErrno;
}

bool SetHandler(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls cut short by one of these signals are restarted instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(signalNumber, &action, nullptr) == 0;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // On any failure, Notifier stays null and Installed reports false. Non-blocking ends keep the
    // handler from waiting on a full socket and end the read loop once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, SignalSockets) != 0) return;
    for (const int signalNumber : HandledSignals)
        if (!SetHandler(signalNumber, WriteSignalNumber)) return;
    Notifier = std::make_unique<QSocketNotifier>(SignalSockets[1], QSocketNotifier::Read);
    connect(Notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::ReadSignals);
}

TerminationSignals::~TerminationSignals() {
    // The default handlers come back before the sockets close, so no handler writes to a closed
    // descriptor.
    for (const int signalNumber : HandledSignals) SetHandler(signalNumber, SIG_DFL);
    Notifier.reset();
    for (int& socket : SignalSockets) {
        if (socket >= 0) ::close(socket);
        socket = -1;
    }
}

void TerminationSignals::ReadSignals() {
    unsigned char numbers[16];
    ssize_t count = 0;
    // The loop stops when read returns 0 or -1, which is what an empty non-blocking socket
    // returns. Numbers are emitted in the order they arrived.
    while ((count = ::read(SignalSockets[1], numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < count; ++i) emit Received(numbers[i]);
}

}  // namespace oskel::ui
