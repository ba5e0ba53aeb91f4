#include "cli/interrupt.h"

#include <signal.h>

#include <csignal>

namespace oskel::cli {

namespace {

// A signal handler can reach nothing but a flag of this kind.
volatile std::sig_atomic_t Interrupts = 0;

void CountInterrupt(int) {
    Interrupts = Interrupts + 1;
}

}  // namespace

void CatchInterrupts() {
    struct sigaction action = {};
    action.sa_handler = CountInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
}

int InterruptCount() {
    return Interrupts;
}

}  // namespace oskel::cli
