#include "cli/run_driver.h"

#include <unistd.h>

#include <iostream>
#include <iterator>

#include "cli/interactive.h"

namespace oskel::cli {

namespace {

constexpr int FileFailure = 1;
constexpr int UsageFailure = 2;

std::vector<std::string> KeyTexts(const CliOptions& options) {
    if (!options.KeysFromStandardInput()) return options.Keys;
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    return SplitKeyText(text);
}

bool Interactive(const CliOptions& options) {
    return options.Keys.empty() && isatty(STDIN_FILENO) != 0;
}

}  // namespace

void PressKeys(CliSession& session, std::span<const PressedKey> keys, bool trace, std::ostream& out) {
    for (const PressedKey& key : keys) {
        if (session.EndOnInterrupt()) break;
        session.Press(key.Keycode);
        if (trace) out << key.Text << '\t' << session.DisplayLine() << '\n';
        if (session.RunInterrupted()) break;
    }
}

void PrintResult(const CliSession& session, bool json, std::ostream& out) {
    if (json) {
        out << session.Report().dump() << '\n';
    } else {
        out << session.DisplayLine() << '\n';
    }
}

int RunCli(const CliOptions& options) {
    // Every key is checked before the first one is pressed: a typing error does nothing.
    const ResolvedKeys resolved = ResolveKeys(KeyTexts(options));
    if (!resolved.Error.empty()) {
        std::cerr << "oskel-cli: " << resolved.Error << '\n';
        return UsageFailure;
    }
    CliSession session(options);
    if (!session.Start()) return FileFailure;
    const bool interactive = Interactive(options);
    if (interactive) {
        RunInteractive(session, options, std::cin, std::cout, std::cerr);
    } else {
        PressKeys(session, resolved.Keys, options.Trace, std::cout);
    }
    // Files are written before the report, so that its messages tell a failed write.
    const bool written = session.Finish();
    if (!interactive) PrintResult(session, options.Json, std::cout);
    return written ? 0 : FileFailure;
}

}  // namespace oskel::cli
