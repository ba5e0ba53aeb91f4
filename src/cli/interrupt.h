#pragma once

namespace oskel::cli {

// Ctrl-C (SIGINT). The handler only counts; the run driver and the key reader look at
// the count between steps, so a running program can be stopped and the session saved.
// Installed without SA_RESTART, so that a read waiting for keys returns at once.
void CatchInterrupts();

// How many times Ctrl-C was pressed since the start.
int InterruptCount();

}  // namespace oskel::cli
