#pragma once

#include <QString>

namespace oskel::ui {

// The folder of the state file and the placement file: the one named on the command line,
// else the executable's folder when it is writable (a portable install), else the user's
// state folder ($XDG_STATE_HOME/oskel, by default ~/.local/state/oskel), created if need be.
QString StateDirectory(const QString& commandLineChoice);

// The user's state folder for Oskel, not created.
QString UserStateDirectory();

}  // namespace oskel::ui
