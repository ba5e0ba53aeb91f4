#include "cli/interactive.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <limits>
#include <ostream>
#include <string>

#include "cli/key_input.h"
#include "cli/key_names.h"
#include "cli/run_driver.h"
#include "display/outside_text.h"

namespace oskel::cli {

namespace {

constexpr std::string_view Greeting =
    "Oskel calculator: type keys and press Return, for example  2 ENTER 3 +\n"
    "Type help for the key names; quit, Ctrl-D or the ON key ends.\n";
constexpr std::string_view SessionHelp =
    "The display is printed after each line; a line with an unknown key is not pressed.\n"
    "help or ? shows this list; quit, exit, Ctrl-D or the ON key ends the session.\n";
constexpr std::string_view Prompt = "> ";
constexpr std::string_view KeyHint = "type help for the keys";

constexpr std::string_view LongLineText =
    "The line is longer than 65536 characters and is not pressed; type fewer keys a line.\n";
static_assert(MostInteractiveLineBytes == 65536);

enum class LineKind { Keys, Help, Quit, TooLong };

// The few words of the session itself, alone on their line; no key carries these names.
LineKind KindOf(std::string_view line) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) return LineKind::Keys;
    std::string word(line.substr(first, line.find_last_not_of(blanks) - first + 1));
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "help" || word == "?") return LineKind::Help;
    if (word == "quit" || word == "exit") return LineKind::Quit;
    return LineKind::Keys;
}

// Reads one line as std::getline does, but keeps at most MostInteractiveLineBytes of it: the
// rest of a longer line is skipped and the line is cleared. False at the end of the input.
bool ReadBoundedLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    int c = 0;
    while ((c = in.get()) != std::char_traits<char>::eof() && c != '\n') {
        if (line.size() == MostInteractiveLineBytes) {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            line.clear();
            tooLong = true;
            return true;
        }
        line += static_cast<char>(c);
    }
    return c == '\n' || !line.empty();
}

// Shows the prompt after what was printed so far and reads one line; false at the end.
bool PromptForLine(std::istream& in, std::ostream& out, std::ostream& err, std::string& line, bool& tooLong) {
    out.flush();
    err << Prompt << std::flush;
    return ReadBoundedLine(in, line, tooLong);
}

}  // namespace

void RunInteractive(CliSession& session, const CliOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    err << Greeting;
    session.ReportDisplayMessages([&err](const std::string& display) { err << display << '\n'; });
    PrintResult(session, options.Json, out);
    std::string line;
    bool tooLong = false;
    // Ctrl-C while a line is awaited ends the read (and the session) at once; one pressed
    // while a line was carried out ends the session before the next line is asked for.
    while (!session.EndOnInterrupt() && PromptForLine(in, out, err, line, tooLong) &&
           !session.EndOnInterrupt()) {
        switch (tooLong ? LineKind::TooLong : KindOf(line)) {
            case LineKind::TooLong:
                err << LongLineText;
                continue;
            case LineKind::Help:
                err << KeyNamesHelp() << SessionHelp;
                continue;
            case LineKind::Quit:
                return;
            case LineKind::Keys:
                break;
        }
        const ResolvedKeys resolved = ResolveKeys(SplitKeyText(line), KeyHint);
        if (!resolved.Error.empty()) {
            err << ShownMessage(resolved.Error) << '\n';
            continue;
        }
        PressKeys(session, resolved.Keys, options.Trace, out);
        PrintResult(session, options.Json, out);
    }
    // Ctrl-D leaves the cursor after the prompt.
    if (!session.Closed()) err << '\n';
}

}  // namespace oskel::cli
