#include "cli/interrupt.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>

namespace oskel::cli {

namespace {

// A signal handler can reach nothing but flags of this kind.
volatile std::sig_atomic_t Interrupts = 0;
volatile std::sig_atomic_t Termination = 0;

void CountInterrupt(int) {
    Interrupts = Interrupts + 1;
}

// One that came just before a read for keys began would leave the read waiting; the alarm
// then ends the read a moment later.
void NoteTermination(int signalNumber) {
    Termination = signalNumber;
    ::alarm(1);
}

void EndWaitingRead(int) {}

void Catch(int signalNumber, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void CatchInterrupts() {
    Catch(SIGINT, CountInterrupt);
    Catch(SIGTERM, NoteTermination);
    Catch(SIGHUP, NoteTermination);
    Catch(SIGALRM, EndWaitingRead);
}

int InterruptCount() {
    return Interrupts;
}

int TerminationSignal() {
    return Termination;
}

}  // namespace oskel::cli
