/*
 * Drives the on-screen key frame TFrame2 through real mouse clicks, events sent straight to it and
 * its accessibility interface. It checks the key grid's geometry, the signal each key gives, which
 * presses pass on to a parent, and painting. ClickRecorder spies on three of the frame's click
 * signals and reduces whatever fired since its last read to one number, so each gesture is checked
 * with one comparison. Every slot gets a fresh frame from init, shown and exposed, and cleanup
 * destroys it, so presses and shift pictures never carry over between slots.
 */
#include <QAccessible>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "display/key_vocabulary.h"
#include "engine/keyboard.h"
#include "ui/t_frame2.h"

using oskel::ui::TFrame2;

// Which signal a click gave, as one value: the keycode for tb1Click, 42 for f, 43 for g,
// -1 for none; -2 when more than one signal fired.
class ClickRecorder {
public:
    // Key spies tb1Click, whose first argument Taken reads as the keycode; F and G spy tb8Click
    // and tb12Click, whose arguments Taken ignores.
    explicit ClickRecorder(TFrame2& frame)
        : Key(&frame, &TFrame2::tb1Click), F(&frame, &TFrame2::tb8Click), G(&frame, &TFrame2::tb12Click) {}

    // Reads all three spies and then empties them, so each call reports only the signals since the
    // previous call or since construction.
    int Taken() {
        const qsizetype count = Key.count() + F.count() + G.count();
        int result = -1;
        if (count > 1)
            result = -2;
        else if (Key.count() == 1)
            result = Key.takeFirst().at(0).toInt();
        else if (F.count() == 1)
            result = oskel::Keycode::F;
        else if (G.count() == 1)
            result = oskel::Keycode::G;
        Key.clear();
        F.clear();
        G.clear();
        return result;
    }

private:
    QSignalSpy Key;
    QSignalSpy F;
    QSignalSpy G;
};

class KeyboardFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Waiting for exposure makes the later grabs and mouse events act on a mapped, painted window.
    void init() {
        Frame = std::make_unique<TFrame2>();
        Frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(Frame.get()));
    }
    void cleanup() { Frame.reset(); }

    // One row per Keyboard() entry, named after the key, so a failing row names its key.
    void ClickOnEveryKeyGivesItsSignal_data() {
        QTest::addColumn<int>("keycode");
        for (const oskel::KeyDescription& key : oskel::Keyboard())
            QTest::newRow(std::string(oskel::KeyName(key.Keycode)).c_str()) << key.Keycode;
    }
    // Every key is 40 by 30 except Enter, which is 40 by 78 and spans two rows (30 plus the 48 px
    // row pitch). A click at the rectangle's centre must give exactly that keycode, not -1 or -2.
    void ClickOnEveryKeyGivesItsSignal() {
        QFETCH(int, keycode);
        ClickRecorder clicks(*Frame);
        const QRect place = Frame->KeyRect(keycode);
        QCOMPARE(place.size(), QSize(40, keycode == oskel::Keycode::Enter ? 78 : 30));
        QCOMPARE(Frame->KeycodeAt(place.center()), keycode);
        QTest::mouseClick(Frame.get(), Qt::LeftButton, {}, place.center());
        QCOMPARE(clicks.Taken(), keycode);
    }

    // Columns are 44 px apart (40 wide plus 4) and rows 48 px apart (30 high plus 18). Key 40 sits
    // at 4 + 9·44 = 400 and 22 + 3·48 = 166, and Enter at x 4 + 5·44 = 224 in the third row. An
    // unknown keycode gives an empty rectangle.
    void KeysLieOnTheGrid() {
        QCOMPARE(Frame->KeyRect(11), QRect(4, 22, 40, 30));
        QCOMPARE(Frame->KeyRect(40), QRect(400, 166, 40, 30));
        QCOMPARE(Frame->KeyRect(oskel::Keycode::Enter), QRect(224, 118, 40, 78));
        QCOMPARE(Frame->KeyRect(24 + 100), QRect());
    }

    // Enter's bottom is 118 + 78 − 1 = 195, so y 190 lies in the fourth row's band (166 to 195),
    // and the hit test must still give Enter there.
    void EntersLowerHalfIsEnterToo() {
        ClickRecorder clicks(*Frame);
        const QRect enter = Frame->KeyRect(oskel::Keycode::Enter);
        QTest::mouseClick(Frame.get(), Qt::LeftButton, {}, QPoint(enter.center().x(), enter.bottom() - 5));
        QCOMPARE(clicks.Taken(), oskel::Keycode::Enter);
    }

    // Each point lies in a gap of the grid: x 46 between 44 and 48, y 60 between 52 and 70, y 10
    // above 22, y 203 below 196, and x 442 past the last column's right edge at 440.
    void ClicksOffTheKeysGiveNothing_data() {
        QTest::addColumn<QPoint>("position");
        QTest::newRow("between two columns") << QPoint(46, 30);
        QTest::newRow("between two rows") << QPoint(20, 60);
        QTest::newRow("above the first row") << QPoint(20, 10);
        QTest::newRow("below the last row") << QPoint(20, 203);
        QTest::newRow("right edge") << QPoint(442, 100);
    }
    void ClicksOffTheKeysGiveNothing() {
        QFETCH(QPoint, position);
        ClickRecorder clicks(*Frame);
        QCOMPARE(Frame->KeycodeAt(position), -1);
        QTest::mouseClick(Frame.get(), Qt::LeftButton, {}, position);
        QCOMPARE(clicks.Taken(), -1);
    }

    // A key going down and up repaints only its own area, from pictures of its own: what
    // reaches the screen is what a whole repaint of the frame paints, at each zoom and shift.
    void KeyDownAndUpLeaveWhatAWholeRepaintPaints_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("fShift");
        QTest::newRow("100 %") << 100 << false;
        QTest::newRow("300 %") << 300 << false;
        QTest::newRow("250 %, f lit") << 250 << true;
    }
    void KeyDownAndUpLeaveWhatAWholeRepaintPaints() {
        QFETCH(int, zoom);
        QFETCH(bool, fShift);
        Frame->SetZoom(zoom);
        Frame->ShowShiftPicture(fShift, false);
        QApplication::processEvents();
        // grabWindow reads the pixels actually on screen once pending partial repaints have run,
        // while grab() renders the whole widget afresh. Comparing the two catches a key that
        // repaints stale or wrong pixels.
        const auto onScreen = [this] {
            QApplication::processEvents();
            return Frame->screen()->grabWindow(Frame->winId()).toImage();
        };
        const auto wholeRepaint = [this] { return Frame->grab().toImage(); };
        const QImage before = onScreen();
        // Covers a plain key, the two-row Enter key and a shift key.
        for (int keycode : {7, oskel::Keycode::Enter, oskel::Keycode::G}) {
            const QPoint centre = Frame->KeyRect(keycode).center();
            QTest::mousePress(Frame.get(), Qt::LeftButton, {}, centre);
            const QImage down = onScreen();
            QVERIFY(down != before);
            QCOMPARE(down, wholeRepaint());
            QTest::mouseRelease(Frame.get(), Qt::LeftButton, {}, centre);
            // The screen must match the baseline exactly, so the up picture must restore every
            // pixel the down picture changed.
            QCOMPARE(onScreen(), before);
        }
    }

    // Like a button: only the left button clicks, and only when released over the same key.
    void ClickNeedsLeftButtonReleasedOnTheSameKey() {
        // A right click gives nothing, and so does a press on 7 released over 8. A release 5 px
        // right and 3 px down from 7's centre stays inside its 40 by 30 rectangle and clicks 7.
        ClickRecorder clicks(*Frame);
        const QPoint seven = Frame->KeyRect(7).center();
        QTest::mouseClick(Frame.get(), Qt::RightButton, {}, seven);
        QCOMPARE(clicks.Taken(), -1);
        QTest::mousePress(Frame.get(), Qt::LeftButton, {}, seven);
        QTest::mouseRelease(Frame.get(), Qt::LeftButton, {}, Frame->KeyRect(8).center());
        QCOMPARE(clicks.Taken(), -1);
        QTest::mousePress(Frame.get(), Qt::LeftButton, {}, seven);
        QTest::mouseRelease(Frame.get(), Qt::LeftButton, {}, seven + QPoint(5, 3));
        QCOMPARE(clicks.Taken(), 7);
    }

    // The window behind moves itself with presses that hit no key.
    void PressOffTheKeysIsLeftToTheParent() {
        // The window owns the frame and deletes it. Events go straight to the frame, so the test
        // reads the frame's own accept flag.
        QWidget window;
        auto* frame = new TFrame2(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // (46, 30) lies in the gap between the first two columns and must be ignored so the parent
        // gets it; (24, 37) lies inside the key at (4, 22, 40, 30) and must be accepted.
        for (const auto& [position, accepted] : {std::pair{QPoint(46, 30), false}, {QPoint(24, 37), true}}) {
            QMouseEvent press(QEvent::MouseButtonPress, position, frame->mapToGlobal(position),
                              Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(frame, &press);
            QCOMPARE(press.isAccepted(), accepted);
            // The release ends each press, so no key stays held down for the next position.
            QMouseEvent release(QEvent::MouseButtonRelease, position, frame->mapToGlobal(position),
                                Qt::LeftButton, {}, {});
            QApplication::sendEvent(frame, &release);
        }
    }

    // Each of the three shift pictures must paint differently, and going back to the plain one
    // must reproduce its first image pixel for pixel.
    void PicturesPaintTheirOwnLook() {
        auto grabbed = [&](bool f, bool g) {
            Frame->ShowShiftPicture(f, g);
            return Frame->grab().toImage();
        };
        const QImage plain = grabbed(false, false);
        const QImage fLit = grabbed(true, false);
        const QImage gLit = grabbed(false, true);
        QVERIFY(plain != fLit);
        QVERIFY(plain != gLit);
        QVERIFY(fLit != gLit);
        QCOMPARE(grabbed(false, false), plain);
    }

    // There is one accessible Button per Keyboard() entry, in the same order. Child 0's name lists
    // its faces for plain, f and g, and parent and indexOfChild must lead back to it.
    void KeysAreAccessibleButtons() {
        QAccessibleInterface* keyboard = QAccessible::queryAccessibleInterface(Frame.get());
        QVERIFY(keyboard != nullptr);
        QCOMPARE(keyboard->childCount(), static_cast<int>(oskel::Keyboard().size()));
        QAccessibleInterface* sqrt = keyboard->child(0);
        QVERIFY(sqrt != nullptr);
        QCOMPARE(sqrt->role(), QAccessible::Button);
        QCOMPARE(sqrt->text(QAccessible::Name), QStringLiteral("√x — f: A — g: x²"));
        QCOMPARE(sqrt->parent(), keyboard);
        QCOMPARE(keyboard->indexOfChild(sqrt), 0);
        const QRect enter = Frame->KeyRect(oskel::Keycode::Enter);
        // childAt takes screen coordinates, hence mapToGlobal on Enter's centre.
        QAccessibleInterface* enterKey =
            keyboard->childAt(Frame->mapToGlobal(enter.center()).x(), Frame->mapToGlobal(enter.center()).y());
        QVERIFY(enterKey != nullptr);
        QVERIFY(enterKey->text(QAccessible::Name).startsWith(QStringLiteral("ENTER")));

        ClickRecorder clicks(*Frame);
        // The press action must emit the same signal as a mouse click, both for a key that sends
        // tb1Click and for f, which ClickRecorder reads from tb8Click.
        enterKey->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.Taken(), oskel::Keycode::Enter);
        const auto* fKey = oskel::FindKey(oskel::Keycode::F);
        // The child index is FindKey's offset into Keyboard()'s storage. This relies on FindKey
        // pointing into that same array and on the children following its order.
        keyboard->child(static_cast<int>(fKey - oskel::Keyboard().data()))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.Taken(), oskel::Keycode::F);
    }

    // With NoFocus, clicking a key never moves keyboard focus onto the frame.
    void TakesNoKeyboardFocus() { QCOMPARE(Frame->focusPolicy(), Qt::NoFocus); }

private:
    // Recreated by init for each slot and destroyed by cleanup.
    std::unique_ptr<TFrame2> Frame;
};

QTEST_MAIN(KeyboardFrameTest)
#include "keyboard_frame_test.moc"
