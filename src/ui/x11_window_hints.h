#pragma once

class QWidget;

namespace oskel::ui {

// Asks the X window manager for a frame with a title and no minimise, maximise or window
// menu buttons. Qt only restricts the functions in _MOTIF_WM_HINTS, and window managers that
// draw their buttons from its decorations, or from the window's type, would add every button.
// Nothing happens away from X11 or before the window exists.
void RequestFrameWithoutButtons(QWidget& window);

}  // namespace oskel::ui
