#pragma once

#include <QIcon>

namespace oskel::ui {

// The program's icon, for the windows and the tray: its pixels made at build time, or where
// they could not be made its SVG (":/icons/oskel.svg").
QIcon ApplicationIcon();

}  // namespace oskel::ui
