/*
 * Turns the desktop program's words into a CommandLine in one left-to-right pass. Help and version
 * stop the pass at once and carry the text to print. --state-dir takes its value either joined by
 * "=" or as the next word. Any other word starting with a dash is an error, and only the first
 * plain word is kept. CheckBeforeQt runs the same pass on the raw words after dropping single-dash
 * words, so mistakes are reported before Qt opens a display.
 */
#include "ui/command_line.h"

#include "app_info.h"

namespace oskel::ui {

namespace {

const QString StateDirOption = QStringLiteral("--state-dir");

// Also the source of the manual page: a heading ending in ":" above indented rows becomes a section.
const QString Usage = QStringLiteral(
    "Usage: oskel [OPTION]... [/s]\n"
    "The Oskel calculator in a window: a programmable RPN scientific pocket calculator.\n"
    "Click its keys or type them; the whole calculator is kept when it closes.\n"
    "\n"
    "Options:\n"
    "  /s               the ON key hides the calculator to the notification area instead of closing it\n"
    "  --state-dir DIR  keep the calculator's state and the window places in DIR\n"
    "  -h, --help       print this help and exit\n"
    "  --version        print the version and exit\n"
    "Qt's own options, such as -platform xcb, are also taken.\n"
    "\n"
    "Keys:\n"
    "  0 to 9           the digit keys, on the main block and the numeric pad\n"
    "  . or ,           the radix key\n"
    "  + - * /          the arithmetic keys (Shift+8 is * too)\n"
    "  Enter            ENTER\n"
    "  Backspace        ←\n"
    "  C                CHS\n"
    "  E                EEX\n"
    "  Down, Up         R↓ and R↑\n"
    "  Ctrl+C           copy the display to the clipboard\n"
    "  Ctrl+V           paste a number into X, as if it had been keyed\n"
    "  F1               the help page of the key under the mouse pointer\n"
    "\n"
    "Exit status:\n"
    "  0                the calculator was closed\n"
    "  1                no display could be opened, or the calculator already running on the\n"
    "                   state folder did not answer\n"
    "  2                a bad option\n");

// Only Result and Message are set; the other fields keep their defaults, which callers must not
// read after an Error.
CommandLine Failure(const QString& message) {
    CommandLine parsed;
    parsed.Result = CommandLine::Outcome::Error;
    parsed.Message = message;
    return parsed;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine parsed;
    bool firstTaken = false;
    // Words are judged in order, so "oskel -x --help" fails on -x and never reaches the help.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            parsed.Result = CommandLine::Outcome::Help;
            parsed.Message = Usage;
            return parsed;
        }
        if (argument == QLatin1String("--version")) {
            parsed.Result = CommandLine::Outcome::Help;
            parsed.Message = QStringLiteral("oskel %1\n").arg(QLatin1String(ProgramVersion));
            return parsed;
        }
        // With "--state-dir=/tmp/s" the word is joined and mid(12) skips the 11-character option
        // and its "=", giving "/tmp/s". With "--state-dir /tmp/s" the ++i also consumes the value
        // word, so the loop does not judge it again. Given twice, the last value wins.
        if (argument == StateDirOption || argument.startsWith(StateDirOption + u'=')) {
            const bool joined = argument != StateDirOption;
            // A bare --state-dir as the final word has no value to take.
            if (!joined && i + 1 == arguments.size()) return Failure(StateDirOption + ": a value is missing");
            parsed.StateDirectory = joined ? argument.mid(StateDirOption.size() + 1) : arguments[++i];
            // "--state-dir=" and an empty next word both land here.
            if (parsed.StateDirectory.isEmpty()) return Failure(StateDirOption + ": must name a directory");
            continue;
        }
        // "/s" looks like a path but is the calculator's switch; "-" alone is no option.
        if (argument.startsWith(u'-') && argument.size() > 1) return Failure("unknown option " + argument);
        // Later plain words are accepted but dropped without complaint.
        if (!firstTaken) {
            parsed.FirstArgument = argument;
            firstTaken = true;
        }
    }
    return parsed;
}

CommandLine CheckBeforeQt(const QStringList& arguments) {
    QStringList own;
    for (const QString& argument : arguments) {
        // "-platform xcb" loses "-platform", but "xcb" stays and becomes the first argument; only
        // Result and Message are read. "-h", "--help" and "--state-dir" are kept because -h is
        // excluded and the others start with two dashes. A lone "-" is kept as a plain word.
        const bool qtOption = argument.startsWith(u'-') && !argument.startsWith(QLatin1String("--")) &&
                              argument != QLatin1String("-h") && argument.size() > 1;
        if (!qtOption) own << argument;
    }
    return ParseCommandLine(own);
}

}  // namespace oskel::ui
