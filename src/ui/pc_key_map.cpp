#include "ui/pc_key_map.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <string>

namespace oskel::ui {

namespace {

// What a key of Qt's types, as the core's table of keys names it (pc_key_names.h).
std::optional<std::string> KeyName(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return "Backspace";
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return "Enter";
        case Qt::Key_Up:
            return "ArrowUp";
        case Qt::Key_Down:
            return "ArrowDown";
        default:
            // Qt's codes of the printable ASCII keys are their characters, letters upper case.
            if (key > ' ' && key < 0x7f) return std::string(1, static_cast<char>(key));
            return std::nullopt;
    }
}

// The digit of the main block's digit row 1..9, 0 by XKB keycode (Linux input codes 2..11).
constexpr std::uint32_t XkbDigit1 = 10;
constexpr std::uint32_t XkbDigit0 = 19;

std::optional<int> DigitRowByPlace(std::uint32_t scanCode, NativeScanCodes scanCodes) {
    if (scanCodes != NativeScanCodes::Xkb || scanCode < XkbDigit1 || scanCode > XkbDigit0)
        return std::nullopt;
    return scanCode == XkbDigit0 ? 0 : 1 + static_cast<int>(scanCode - XkbDigit1);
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
        if (const auto digit = DigitRowByPlace(stroke.ScanCode, scanCodes)) return DigitRowKey(*digit, shift);
    }
    const std::optional<std::string> name = KeyName(stroke.Key);
    if (!name) return std::nullopt;
    return MapNamedKey(*name, onPad ? KeyBlock::Pad : KeyBlock::Main, shift);
}

std::optional<PcKeyPress> MapKeyEvent(const QKeyEvent& event) {
    return MapKeyStroke({event.key(), event.modifiers(), event.nativeScanCode()}, PlatformScanCodes());
}

}  // namespace oskel::ui
