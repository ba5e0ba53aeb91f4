#include "cli/run_driver.h"

#include <unistd.h>

#include <iostream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "cli/interactive.h"
#include "display/outside_text.h"

namespace oskel::cli {

namespace {

constexpr int FileFailure = 1;
constexpr int UsageFailure = 2;

// Under node, Emscripten takes every standard stream for a terminal; node itself knows.
bool StandardInputIsTerminal() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return require("tty").isatty(0) ? 1 : 0; }) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

bool Interactive(const CliOptions& options) {
    return options.Keys.empty() && StandardInputIsTerminal();
}

// Presses one key, with its trace line when asked; false when no more keys are to be pressed.
bool PressKey(CliSession& session, const PressedKey& key, bool trace, std::ostream& out) {
    if (session.EndOnInterrupt()) return false;
    session.Press(key.Keycode);
    if (trace) out << key.Text << '\t' << session.DisplayLine() << '\n';
    return !session.RunInterrupted() && !session.Closed();
}

// Each key is pressed as it is read, so that an endless input works and costs no memory;
// an unknown key stops there, after the keys before it. Returns the complaint about it.
std::string PressKeysAsRead(CliSession& session, std::istream& in, bool trace, std::ostream& out) {
    KeyWords words(in);
    while (auto word = words.Next()) {
        if (session.EndOnInterrupt()) break;  // a word cut short by Ctrl-C is no key
        const auto keycode = KeycodeFromText(*word);
        if (!keycode) return UnknownKeyMessage(*word);
        const bool goOn = PressKey(session, {std::move(*word), *keycode}, trace, out);
        if (trace) out.flush();  // whoever feeds the keys may wait for their trace
        if (!goOn) break;
    }
    return {};
}

}  // namespace

void PressKeys(CliSession& session, std::span<const PressedKey> keys, bool trace, std::ostream& out) {
    for (const PressedKey& key : keys)
        if (!PressKey(session, key, trace, out)) break;
}

void PrintResult(const CliSession& session, bool json, std::ostream& out) {
    if (json) {
        out << session.Report().dump() << '\n';
    } else {
        out << session.DisplayLine() << '\n';
    }
}

int RunCli(const CliOptions& options) {
    // Keys on the command line are all checked before the first one is pressed: a typing
    // error does nothing.
    const bool streamed = options.KeysFromStandardInput();
    const ResolvedKeys resolved = streamed ? ResolvedKeys() : ResolveKeys(options.Keys);
    if (!resolved.Error.empty()) {
        std::cerr << "oskel-cli: " << ShownMessage(resolved.Error) << '\n';
        return UsageFailure;
    }
    CliSession session(options);
    if (!session.Start()) return FileFailure;
    const bool interactive = Interactive(options);
    std::string badKey;
    if (interactive) {
        RunInteractive(session, options, std::cin, std::cout, std::cerr);
    } else if (streamed) {
        badKey = PressKeysAsRead(session, std::cin, options.Trace, std::cout);
        if (!badKey.empty()) std::cerr << "oskel-cli: " << ShownMessage(badKey) << '\n';
    } else {
        PressKeys(session, resolved.Keys, options.Trace, std::cout);
    }
    // Files are written before the report, so that its messages tell a failed write.
    const bool written = session.Finish();
    if (!interactive && !options.ExportsToStandardOutput()) PrintResult(session, options.Json, std::cout);
    if (!badKey.empty()) return UsageFailure;
    return written ? 0 : FileFailure;
}

}  // namespace oskel::cli
