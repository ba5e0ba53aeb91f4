// The PC keyboard's keys as the calculator's key handler takes them.
#include "ui/pc_key_map.h"

#include <QTest>

namespace oskel::ui {
namespace {

using Modifiers = Qt::KeyboardModifiers;
using OptionalPress = std::optional<PcKeyPress>;
// An empty set of modifiers, for rows that press a key alone.
constexpr Qt::KeyboardModifiers None;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
// Keys of the numeric pad carry this modifier, and it is what tells a pad digit or sign from the
// same key in the main block.
constexpr Qt::KeyboardModifiers Pad = Qt::KeypadModifier;

// Each row gives a Qt key, its modifiers and, for some rows, a native scan code, along with the
// key press the handler should get or none at all.
class PcKeyMapTest : public QObject {
    Q_OBJECT

private slots:
    void KeysMapToVirtualKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Modifiers>("modifiers");
        QTest::addColumn<uint>("scanCode");
        QTest::addColumn<bool>("xkb");
        QTest::addColumn<OptionalPress>("expected");
        // The scan code defaults to 0 and the scheme to none, so most rows are mapped by the Qt
        // key and its modifiers alone.
        const auto row = [](const char* name, int key, Modifiers modifiers, OptionalPress expected,
                            uint scanCode = 0, bool xkb = false) {
            QTest::newRow(name) << key << modifiers << scanCode << xkb << expected;
        };
        row("Backspace", Qt::Key_Backspace, None, PcKeyPress{8, false});
        row("Return", Qt::Key_Return, None, PcKeyPress{13, false});
        row("Enter of the pad", Qt::Key_Enter, Pad, PcKeyPress{13, false});
        row("Up", Qt::Key_Up, None, PcKeyPress{38, false});
        row("Down", Qt::Key_Down, None, PcKeyPress{40, false});
        row("0", Qt::Key_0, None, PcKeyPress{48, false});
        row("9", Qt::Key_9, None, PcKeyPress{57, false});
        row("8", Qt::Key_8, None, PcKeyPress{56, false});
        row("Shift+8", Qt::Key_8, Shift, PcKeyPress{56, true});
        // A US layout gives '*' for Shift+8, so a shifted asterisk maps to the 8 key with Shift
        // down.
        row("* as Shift+8 gives it on a US layout", Qt::Key_Asterisk, Shift, PcKeyPress{56, true});
        // With Xkb scan codes the key's place decides: 17 is the place of the 8 key here, so '*'
        // and the German layout's '(' both give shifted 56.
        row("Shift+8 by its place (X11: '*')", Qt::Key_Asterisk, Shift, PcKeyPress{56, true}, 17, true);
        row("Shift+8 by its place (German: '(')", Qt::Key_ParenLeft, Shift, PcKeyPress{56, true}, 17, true);
        row("Shift+1 by its place (French: '1')", Qt::Key_1, Shift, PcKeyPress{49, true}, 10, true);
        // Unshifted, the French layout's key in the place of 0 gives 'a grave', and it still maps
        // to 48.
        row("0 by its place (French: 'a grave')", Qt::Key_Agrave, None, PcKeyPress{48, false}, 19, true);
        // Here the pad modifier and scan code 90 lead to the pad's 0, which is 96 and not the main
        // block's 48.
        row("pad 0", Qt::Key_0, Pad, PcKeyPress{96, false}, 90, true);
        row("pad 9", Qt::Key_9, Pad, PcKeyPress{105, false});
        row("pad *", Qt::Key_Asterisk, Pad, PcKeyPress{106, false});
        row("pad +", Qt::Key_Plus, Pad, PcKeyPress{107, false});
        row("pad -", Qt::Key_Minus, Pad, PcKeyPress{109, false});
        row("pad .", Qt::Key_Period, Pad, PcKeyPress{110, false});
        // Layouts whose pad has a comma map it to the same key as the pad's period.
        row("pad , (comma layouts)", Qt::Key_Comma, Pad, PcKeyPress{110, false});
        row("pad /", Qt::Key_Slash, Pad, PcKeyPress{111, false});
        row("C", Qt::Key_C, None, PcKeyPress{67, false});
        row("E", Qt::Key_E, Shift, PcKeyPress{69, true});
        row("=", Qt::Key_Equal, None, PcKeyPress{187, false});
        // The main block's + is shifted = and shares 187 with it, with Shift down. In the same
        // way, ? below shares 191 with /.
        row("+ of the main block", Qt::Key_Plus, Shift, PcKeyPress{187, true});
        row(",", Qt::Key_Comma, None, PcKeyPress{188, false});
        row("-", Qt::Key_Minus, None, PcKeyPress{189, false});
        row(".", Qt::Key_Period, None, PcKeyPress{190, false});
        row("/", Qt::Key_Slash, None, PcKeyPress{191, false});
        row("?", Qt::Key_Question, Shift, PcKeyPress{191, true});
        // Rows that expect nothing: keys the calculator does not take, and Ctrl chords, which stay
        // free for copy and paste.
        row("A is no key", Qt::Key_A, None, std::nullopt);
        row("F1 is no key", Qt::Key_F1, None, std::nullopt);
        row("Ctrl+C copies", Qt::Key_C, Qt::ControlModifier, std::nullopt);
        row("Ctrl+V pastes", Qt::Key_V, Qt::ControlModifier, std::nullopt);
        // Alt+5 gives no press even though the scan code names a place.
        row("Alt+5", Qt::Key_5, Qt::AltModifier, std::nullopt, 14, true);
    }

    void KeysMapToVirtualKeys() {
        QFETCH(int, key);
        QFETCH(Modifiers, modifiers);
        QFETCH(uint, scanCode);
        QFETCH(bool, xkb);
        QFETCH(OptionalPress, expected);
        // The xkb column decides which scan-code scheme MapKeyStroke is told the scan code belongs
        // to.
        const OptionalPress actual =
            MapKeyStroke({key, modifiers, scanCode}, xkb ? NativeScanCodes::Xkb : NativeScanCodes::None);
        // Presence is compared first. Because both sides then agree, dereferencing actual below is
        // only done when a press is expected.
        QCOMPARE(actual.has_value(), expected.has_value());
        if (expected) {
            QCOMPARE(actual->VirtualKey, expected->VirtualKey);
            QCOMPARE(actual->ShiftDown, expected->ShiftDown);
        }
    }
};

}  // namespace
}  // namespace oskel::ui

QTEST_MAIN(oskel::ui::PcKeyMapTest)
#include "pc_key_map_test.moc"
