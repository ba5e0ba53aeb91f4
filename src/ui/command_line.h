#pragma once

#include <QString>
#include <QStringList>

namespace oskel::ui {

// The desktop program's command line (Qt's own options already taken out).
struct CommandLine {
    enum class Outcome { Run, Help, Error };

    Outcome Result = Outcome::Run;
    QString Message;  // the complaint for Error; for Help the usage or the version, to print
    // The first argument that is no option: "/s" makes ON hide the calculator to the tray.
    QString FirstArgument;
    QString StateDirectory;  // empty: the default folder
};

// arguments[0] is the program.
CommandLine ParseCommandLine(const QStringList& arguments);

// The same on the raw command line, before Qt has taken its own options ("-platform xcb"),
// so that --help and mistakes are answered without a display. Words with a single dash are
// left to Qt; only Result and Message count.
CommandLine CheckBeforeQt(const QStringList& arguments);

}  // namespace oskel::ui
