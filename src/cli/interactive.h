#pragma once

#include <cstddef>
#include <iosfwd>

#include "cli/options.h"
#include "cli/session.h"

namespace oskel::cli {

// A line of keys a person types is short; a longer one (a file poured into the prompt) is
// refused and skipped to its end, never held whole.
inline constexpr std::size_t MostInteractiveLineBytes = 64 * 1024;

// Reads keys line by line and prints the display after each line, until the end of
// the input or ON. A line with an unknown key, or longer than MostInteractiveLineBytes, is
// refused whole, with a word on `err`.
void RunInteractive(CliSession& session, const CliOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace oskel::cli
