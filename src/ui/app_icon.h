#pragma once

#include <QIcon>

namespace oskel::ui {

// The program's icon (":/icons/oskel.svg"), for the windows and the tray. Its resource lives
// in this static library, so it is registered here before the first use.
QIcon ApplicationIcon();

}  // namespace oskel::ui
