#include "ui/command_line.h"

namespace oskel::ui {

namespace {

const QString StateDirOption = QStringLiteral("--state-dir");

const QString Usage = QStringLiteral(
    "Usage: oskel [/s] [--state-dir DIR]\n"
    "  /s               the ON key hides the calculator to the notification area instead of closing it\n"
    "  --state-dir DIR  keep the calculator's state and the window places in DIR\n");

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
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            parsed.Result = CommandLine::Outcome::Help;
            parsed.Message = Usage;
            return parsed;
        }
        if (argument == StateDirOption || argument.startsWith(StateDirOption + u'=')) {
            const bool joined = argument != StateDirOption;
            if (!joined && i + 1 == arguments.size()) return Failure(StateDirOption + ": a value is missing");
            parsed.StateDirectory = joined ? argument.mid(StateDirOption.size() + 1) : arguments[++i];
            if (parsed.StateDirectory.isEmpty()) return Failure(StateDirOption + ": must name a directory");
            continue;
        }
        // "/s" looks like a path but is the calculator's switch; "-" alone is no option.
        if (argument.startsWith(u'-') && argument.size() > 1) return Failure("unknown option " + argument);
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
        const bool qtOption = argument.startsWith(u'-') && !argument.startsWith(QLatin1String("--")) &&
                              argument != QLatin1String("-h") && argument.size() > 1;
        if (!qtOption) own << argument;
    }
    return ParseCommandLine(own);
}

}  // namespace oskel::ui
