#pragma once

#include <QString>

namespace oskel::ui {

// The folder of the state file and the placement file: the one named on the command line,
// else the executable's folder when a state file is already there (a portable set-up, say
// on a stick), else the user's state folder ($XDG_STATE_HOME/oskel, by default
// ~/.local/state/oskel), created if need be. An installed program never writes beside itself.
QString StateDirectory(const QString& commandLineChoice);

// The user's state folder for Oskel, not created.
QString UserStateDirectory();

}  // namespace oskel::ui
