#pragma once

#include <iosfwd>

#include "cli/options.h"
#include "cli/session.h"

namespace oskel::cli {

// Reads keys line by line and prints the display after each line, until the end of
// the input or ON. A line with an unknown key is refused whole, with a word on `err`.
void RunInteractive(CliSession& session, const CliOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace oskel::cli
