#pragma once

#include <QtCore/qnamespace.h>

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/pc_key_names.h"

class QKeyEvent;

namespace oskel::ui {

// What the platform's native scan code of a key event means.
enum class NativeScanCodes {
    None,  // unknown: keys are told apart by Qt's key code and text alone
    Xkb,   // X11 and Wayland: XKB keycodes, the Linux input code plus 8
};

// The scan codes of the platform the program runs on.
NativeScanCodes PlatformScanCodes();

using oskel::PcKeyPress;

// The parts of a key event the mapping looks at.
struct KeyStroke {
    int Key = 0;  // Qt::Key
    Qt::KeyboardModifiers Modifiers;
    std::uint32_t ScanCode = 0;
};

// The virtual key of a key stroke; nothing for keys without one and for Ctrl and Alt
// combinations (they are shortcuts, not calculator keys). The main block's digit row is
// taken by its place where the scan codes allow, so Shift+8 is "8 with Shift" on every
// layout, as it is for the Windows key codes.
std::optional<PcKeyPress> MapKeyStroke(const KeyStroke& stroke, NativeScanCodes scanCodes);
std::optional<PcKeyPress> MapKeyEvent(const QKeyEvent& event);

}  // namespace oskel::ui
