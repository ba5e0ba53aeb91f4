#include "cli/interactive.h"

#include <istream>
#include <ostream>
#include <string>

#include "cli/key_input.h"
#include "cli/run_driver.h"

namespace oskel::cli {

void RunInteractive(CliSession& session, const CliOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    err << "Oskel: type keys (keycodes or names, see --help); ON or end of input quits.\n";
    PrintResult(session, options.Json, out);
    std::string line;
    while (!session.Closed() && std::getline(in, line)) {
        const ResolvedKeys resolved = ResolveKeys(SplitKeyText(line));
        if (!resolved.Error.empty()) {
            err << resolved.Error << '\n';
            continue;
        }
        PressKeys(session, resolved.Keys, options.Trace, out);
        PrintResult(session, options.Json, out);
    }
}

}  // namespace oskel::cli
