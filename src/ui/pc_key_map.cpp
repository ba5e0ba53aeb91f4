#include "ui/pc_key_map.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>

#include "engine/pc_keys.h"

namespace oskel::ui {

namespace {

// Where a key lies: the main block or the numeric pad (Qt marks the pad's keys).
enum class Block { Main, Pad, Any };

struct KeyRow {
    int Key;
    Block Where;
    int VirtualKey;
    bool ImpliesShift = false;  // a shifted character that names its key (US layout)
};

// Qt's key codes to the Windows virtual keys that the calculator knows.
constexpr std::array KeyTable{
    KeyRow{Qt::Key_Backspace, Block::Any, VirtualKey::Back},
    KeyRow{Qt::Key_Return, Block::Any, VirtualKey::Return},
    KeyRow{Qt::Key_Enter, Block::Any, VirtualKey::Return},
    KeyRow{Qt::Key_Up, Block::Any, VirtualKey::Up},
    KeyRow{Qt::Key_Down, Block::Any, VirtualKey::Down},
    KeyRow{Qt::Key_0, Block::Main, 48},
    KeyRow{Qt::Key_1, Block::Main, 49},
    KeyRow{Qt::Key_2, Block::Main, 50},
    KeyRow{Qt::Key_3, Block::Main, 51},
    KeyRow{Qt::Key_4, Block::Main, 52},
    KeyRow{Qt::Key_5, Block::Main, 53},
    KeyRow{Qt::Key_6, Block::Main, 54},
    KeyRow{Qt::Key_7, Block::Main, 55},
    KeyRow{Qt::Key_8, Block::Main, 56},
    KeyRow{Qt::Key_9, Block::Main, 57},
    KeyRow{Qt::Key_Asterisk, Block::Main, 56, true},
    KeyRow{Qt::Key_0, Block::Pad, 96},
    KeyRow{Qt::Key_1, Block::Pad, 97},
    KeyRow{Qt::Key_2, Block::Pad, 98},
    KeyRow{Qt::Key_3, Block::Pad, 99},
    KeyRow{Qt::Key_4, Block::Pad, 100},
    KeyRow{Qt::Key_5, Block::Pad, 101},
    KeyRow{Qt::Key_6, Block::Pad, 102},
    KeyRow{Qt::Key_7, Block::Pad, 103},
    KeyRow{Qt::Key_8, Block::Pad, 104},
    KeyRow{Qt::Key_9, Block::Pad, 105},
    KeyRow{Qt::Key_Asterisk, Block::Pad, 106},
    KeyRow{Qt::Key_Plus, Block::Pad, 107},
    KeyRow{Qt::Key_Minus, Block::Pad, 109},
    KeyRow{Qt::Key_Period, Block::Pad, 110},
    KeyRow{Qt::Key_Comma, Block::Pad, 110},  // the pad's decimal key on comma layouts
    KeyRow{Qt::Key_Slash, Block::Pad, 111},
    KeyRow{Qt::Key_C, Block::Any, 67},
    KeyRow{Qt::Key_E, Block::Any, 69},
    KeyRow{Qt::Key_Equal, Block::Main, 187},
    KeyRow{Qt::Key_Plus, Block::Main, 187, true},
    KeyRow{Qt::Key_Comma, Block::Main, 188},
    KeyRow{Qt::Key_Less, Block::Main, 188, true},
    KeyRow{Qt::Key_Minus, Block::Main, 189},
    KeyRow{Qt::Key_Underscore, Block::Main, 189, true},
    KeyRow{Qt::Key_Period, Block::Main, 190},
    KeyRow{Qt::Key_Greater, Block::Main, 190, true},
    KeyRow{Qt::Key_Slash, Block::Main, 191},
    KeyRow{Qt::Key_Question, Block::Main, 191, true},
};

// The digit row 1..9, 0 of the main block by XKB keycode (Linux input codes 2..11).
constexpr std::uint32_t XkbDigit1 = 10;
constexpr std::uint32_t XkbDigit0 = 19;

std::optional<int> DigitRowByPlace(std::uint32_t scanCode, NativeScanCodes scanCodes) {
    if (scanCodes != NativeScanCodes::Xkb || scanCode < XkbDigit1 || scanCode > XkbDigit0)
        return std::nullopt;
    return scanCode == XkbDigit0 ? VirtualKey::Digit0
                                 : VirtualKey::Digit0 + 1 + static_cast<int>(scanCode - XkbDigit1);
}

bool InBlock(Block where, bool onPad) {
    return where == Block::Any || (where == Block::Pad) == onPad;
}

}  // namespace

NativeScanCodes PlatformScanCodes() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))
               ? NativeScanCodes::Xkb
               : NativeScanCodes::None;
}

std::optional<PcKeyPress> MapKeyStroke(const KeyStroke& stroke, NativeScanCodes scanCodes) {
    if (stroke.Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    const bool shift = stroke.Modifiers.testFlag(Qt::ShiftModifier);
    const bool onPad = stroke.Modifiers.testFlag(Qt::KeypadModifier);
    if (!onPad) {
        if (const auto digit = DigitRowByPlace(stroke.ScanCode, scanCodes)) return PcKeyPress{*digit, shift};
    }
    for (const KeyRow& row : KeyTable) {
        if (row.Key == stroke.Key && InBlock(row.Where, onPad))
            return PcKeyPress{row.VirtualKey, shift || row.ImpliesShift};
    }
    return std::nullopt;
}

std::optional<PcKeyPress> MapKeyEvent(const QKeyEvent& event) {
    return MapKeyStroke({event.key(), event.modifiers(), event.nativeScanCode()}, PlatformScanCodes());
}

}  // namespace oskel::ui
