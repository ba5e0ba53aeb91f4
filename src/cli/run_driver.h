#pragma once

#include <iosfwd>
#include <span>

#include "cli/key_input.h"
#include "cli/options.h"
#include "cli/session.h"

namespace oskel::cli {

// Runs the command line's options to the end and returns the exit status.
int RunCli(const CliOptions& options);

// Presses the keys in order, with a trace line after each when asked; stops at ON.
void PressKeys(CliSession& session, std::span<const PressedKey> keys, bool trace, std::ostream& out);

// The display line, or the JSON report.
void PrintResult(const CliSession& session, bool json, std::ostream& out);

}  // namespace oskel::cli
