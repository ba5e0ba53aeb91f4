// oskel-cli: the calculator without a window, for scripts, tests and the terminal.
#include <iostream>

#include "cli/interrupt.h"
#include "cli/options.h"
#include "cli/run_driver.h"
#include "display/outside_text.h"

// Exits with status 0 after help or version and 2 after a bad option; otherwise the status is
// whatever RunCli returns.
int main(int argc, char** argv) {
    using oskel::cli::ParsedCommandLine;
    const ParsedCommandLine parsed = oskel::cli::ParseCommandLine(argc, argv);
    switch (parsed.Result) {
        case ParsedCommandLine::Outcome::Help:
            std::cout << parsed.Text;
            return 0;
        case ParsedCommandLine::Outcome::Error:
            std::cerr << "oskel-cli: " << oskel::ShownMessage(parsed.Text) << '\n';
            return 2;
        case ParsedCommandLine::Outcome::Run:
            break;
    }
    // Set up only once the command line is known to be good, just before the keys run.
    oskel::cli::CatchInterrupts();
    return oskel::cli::RunCli(parsed.Options);
}
