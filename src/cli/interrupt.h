#pragma once

namespace oskel::cli {

// Ctrl-C (SIGINT), and SIGTERM and SIGHUP (kill, logout, a closed terminal). The handler only
// counts; the run driver and the key reader look between steps, so a running program can be
// stopped and the session saved. Installed without SA_RESTART, so that a read waiting for
// keys returns at once.
void CatchInterrupts();

// How many times Ctrl-C was pressed since the start.
int InterruptCount();

// The SIGTERM or SIGHUP that came, or 0: the session is to end, whatever it is doing.
int TerminationSignal();

}  // namespace oskel::cli
