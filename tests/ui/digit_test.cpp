/*
 * Checks the seven-segment digit widget, its part geometry, the names painted looks are cached
 * under, and the display panel of eleven digits and six annunciator labels. Digits are rendered
 * into images at device pixel ratios 1 and 2 and sampled at each part's centre, so lit parts must
 * be dark and unlit ones close to the panel colour. A shown digit is also grabbed from the screen
 * after each state change, to compare its partial repaints with a whole render. The panel tests
 * pass DisplayModel values through ShowModel and read back digit states, label visibility, fonts
 * and positions.
 */
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <bitset>
#include <limits>

#include "display/display_model.h"
#include "ui/display_panel.h"
#include "ui/fonts.h"
#include "ui/picture_cache.h"
#include "ui/segment_geometry.h"
#include "ui/t_digit.h"

using oskel::DigitState;
using oskel::ui::SegmentCentre;
using oskel::ui::SegmentOutline;
using oskel::ui::SegmentPart;

// Registers DigitState so that it can serve as a QTest column type.
Q_DECLARE_METATYPE(DigitState)

namespace {

// Bits 0..6 segments A..G, bit 7 the point, bit 8 the tail.
using Parts = std::bitset<oskel::ui::SegmentPartCount>;

// The bitset takes the low bits of Segments as segments A..G, then the point and tail bits are
// set; {0b0000111, true, false} gives bits 0, 1, 2 and 7.
Parts LitParts(const DigitState& state) {
    Parts parts(state.Segments);
    parts[static_cast<std::size_t>(SegmentPart::Point)] = state.Point;
    parts[static_cast<std::size_t>(SegmentPart::Tail)] = state.Tail;
    return parts;
}

// The digit painted at a device pixel ratio, as a screen with that ratio shows it.
QImage Painted(const DigitState& state, qreal ratio) {
    oskel::ui::TDigit digit;
    digit.SetState(state);
    // The image has the digit's logical size times the ratio in device pixels; setting the ratio
    // makes render paint at the logical size, scaled.
    QImage image(digit.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // A white fill shows whether the digit paints its whole background, which the panel-colour
    // check at (1, 1) relies on.
    image.fill(Qt::white);
    digit.render(&image);
    return image;
}

int Lightness(const QImage& image, QPointF logical, qreal ratio) {
    // Scales the logical point to device pixels, rounds it and returns the 0..255 grey level
    // there.
    return qGray(image.pixel((logical * ratio).toPoint()));
}

}  // namespace

class DigitTest : public QObject {
    Q_OBJECT

private slots:
    void PaintsLitPartsDarkAndOthersAsThePanel_data() {
        QTest::addColumn<DigitState>("state");
        QTest::addColumn<qreal>("ratio");
        const std::initializer_list<std::pair<const char*, DigitState>> states = {
            {"8", {0b1111111, false, false}},          {"1", {0b0000110, false, false}},
            {"-", {0b1000000, false, false}},          {"7 with point", {0b0000111, true, false}},
            {"0 with comma", {0b0111111, true, true}}, {"blank", {}},
        };
        // Every state is tried at both ratios, and each row is named after the state and the
        // ratio, for example "8 at 2x".
        for (qreal ratio : {1.0, 2.0})
            for (const auto& [name, state] : states)
                QTest::addRow("%s at %gx", name, ratio) << state << ratio;
    }
    // A lit part must read below 60; an unlit one must lie within 25 below the panel's grey level
    // and never above it.
    void PaintsLitPartsDarkAndOthersAsThePanel() {
        QFETCH(DigitState, state);
        QFETCH(qreal, ratio);
        const QImage image = Painted(state, ratio);
        const int panel = qGray(oskel::ui::DisplayPanel::PanelColour().rgb());
        const Parts lit = LitParts(state);
        for (int i = 0; i < oskel::ui::SegmentPartCount; ++i) {
            const int lightness = Lightness(image, SegmentCentre(static_cast<SegmentPart>(i)), ratio);
            if (lit[static_cast<std::size_t>(i)])
                QVERIFY2(lightness < 60,
                         qPrintable(QStringLiteral("part %1 not dark: %2").arg(i).arg(lightness)));
            else
                QVERIFY2(lightness > panel - 25 && lightness <= panel,
                         qPrintable(QStringLiteral("part %1 not like the panel: %2").arg(i).arg(lightness)));
        }
        // Between the segments the panel shows through.
        QCOMPARE(Lightness(image, {1, 1}, ratio), panel);
    }

    // Every outline must fit inside the 27 x 39 digit, and no two may intersect, except the tail
    // and the point that together form the comma; j < i checks each pair once.
    void PartsStayInsideTheDigitAndApart() {
        const QRectF digit(0, 0, 27, 39);
        for (int i = 0; i < oskel::ui::SegmentPartCount; ++i) {
            const QPolygonF outline = SegmentOutline(static_cast<SegmentPart>(i));
            QVERIFY(digit.contains(outline.boundingRect()));
            for (int j = 0; j < i; ++j) {
                const QPolygonF other = SegmentOutline(static_cast<SegmentPart>(j));
                const bool touch = outline.intersects(other);
                const bool commaParts =
                    i == static_cast<int>(SegmentPart::Tail) && j == static_cast<int>(SegmentPart::Point);
                QVERIFY2(!touch || commaParts,
                         qPrintable(QStringLiteral("parts %1 and %2 overlap").arg(j).arg(i)));
            }
        }
    }

    // Setting a state must neither change the digit's size nor be altered on the way back out of
    // State().
    void KeepsItsStateAtItsSize() {
        oskel::ui::TDigit digit;
        const DigitState eight{0b1111111, true, false};
        digit.SetState(eight);
        QCOMPARE(digit.State(), eight);
        QCOMPARE(digit.sizeHint(), QSize(27, 39));
        QCOMPARE(digit.size(), QSize(27, 39));
    }

    // A change repaints only the parts that went on or off, and what reaches the screen is
    // what a whole repaint paints.
    void ChangeRepaintsItsPartsAndLeavesTheWholeLook_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("100 %") << 100;
        QTest::newRow("300 %") << 300;
    }
    // Shows the digit at the given zoom and records the union of all paint rectangles it receives
    // through an event filter.
    void ChangeRepaintsItsPartsAndLeavesTheWholeLook() {
        QFETCH(int, zoom);
        oskel::ui::TDigit digit;
        digit.SetZoom(zoom);
        digit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&digit));
        // Returning false lets each paint event go on to the widget after its rectangle is added.
        struct PaintedArea : QObject {
            QRect Area;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) Area |= static_cast<QPaintEvent*>(event)->rect();
                return false;
            }
        } painted;
        digit.installEventFilter(&painted);
        const DigitState one{0b0000110, false, false};
        const DigitState seven{0b0000111, false, false};
        for (const DigitState& state : {DigitState{0b1111111, true, true}, one, seven, DigitState{}, seven}) {
            painted.Area = {};
            digit.SetState(state);
            QApplication::processEvents();
            // The screen grab is what the partial repaints left behind, while grab() renders the
            // whole widget again, so any stale part shows up as a difference.
            QCOMPARE(digit.screen()->grabWindow(digit.winId()).toImage(), digit.grab().toImage());
        }
        // Starting from 1 makes the next change light segment A alone.
        digit.SetState(one);
        QApplication::processEvents();
        painted.Area = {};
        digit.SetState(seven);
        QApplication::processEvents();
        // 1 is B and C; 7 adds only the top segment A, so the repainted strip must be under a
        // quarter of the digit's height.
        QVERIFY2(painted.Area.height() < digit.height() / 4,
                 qPrintable(QStringLiteral("1 to 7 repainted %1 rows").arg(painted.Area.height())));
    }

    // The names the painted looks are kept under: every number counts, whole range and sign.
    void PictureNamesTellLooksApart() {
        using oskel::ui::PictureName;
        // The prefix is followed by each number after a '-'; with an empty list the prefix stands
        // alone.
        QCOMPARE(PictureName("oskel-digit", {127, 3, 300, 150}), QStringLiteral("oskel-digit-127-3-300-150"));
        QCOMPARE(PictureName("k", {}), QStringLiteral("k"));
        const long long most = std::numeric_limits<long long>::max();
        const long long least = std::numeric_limits<long long>::min();
        // The extremes of long long, including the minus sign, must come through in full.
        QCOMPARE(PictureName("k", {least, most}), QStringLiteral("k-%1-%2").arg(least).arg(most));
        // The separators keep {1, 23} and {12, 3} apart.
        QVERIFY(PictureName("k", {1, 23}) != PictureName("k", {12, 3}));
    }

    void PanelPlacesItsDigits() {
        oskel::ui::DisplayPanel panel;
        // The panel has a fixed size of 309 x 56 at the default zoom.
        QCOMPARE(panel.size(), QSize(309, 56));
        // The first step is 26 pixels and each later one 27; every digit sits at y 4.
        const int lefts[] = {6, 32, 59, 86, 113, 140, 167, 194, 221, 248, 275};
        for (int i = 0; i < 11; ++i) QCOMPARE(panel.Digit(i)->geometry(), QRect(lefts[i], 4, 27, 39));
        // An index past the eleventh digit and an unknown label name both give nullptr.
        QCOMPARE(panel.Digit(11), nullptr);
        QCOMPARE(panel.Annunciator("stNothing"), nullptr);
    }

    void PanelShowsWhatTheModelSays_data() {
        QTest::addColumn<int>("lit");  // bits in the order of the names below
        QTest::newRow("none") << 0;
        QTest::newRow("USER") << 0b000001;
        QTest::newRow("f") << 0b000010;
        QTest::newRow("g") << 0b000100;
        // GRAD lights both the Grad and Rad bits, since the "G" label and the "RAD" label together
        // read GRAD.
        QTest::newRow("GRAD") << 0b011000;
        QTest::newRow("RAD") << 0b010000;
        QTest::newRow("PRGM") << 0b100000;
        QTest::newRow("all") << 0b111111;
    }
    void PanelShowsWhatTheModelSays() {
        QFETCH(int, lit);
        oskel::ui::DisplayPanel panel;
        oskel::DisplayModel model;
        // Member pointers in the same order as the names below and the bits of lit.
        bool oskel::Annunciators::*flags[] = {&oskel::Annunciators::User, &oskel::Annunciators::F,
                                              &oskel::Annunciators::G,    &oskel::Annunciators::Grad,
                                              &oskel::Annunciators::Rad,  &oskel::Annunciators::Prgm};
        const char* names[] = {"stUser", "stF", "stG", "stGrad", "stRad", "stPrgm"};
        // Bit i of lit sets flag i; 0b011000 sets Grad and Rad.
        for (int i = 0; i < 6; ++i) model.Lit.*flags[i] = (lit >> i & 1) != 0;
        // Digit 3 shows a 1 with a comma; the others keep the model's default, and all eleven are
        // compared below.
        model.Digits[3] = {0b0000110, true, true};
        // Everything on first, so that hiding is shown too.
        oskel::DisplayModel allLit;
        allLit.Lit = {true, true, true, true, true, true};
        panel.ShowModel(allLit);
        panel.ShowModel(model);
        for (int i = 0; i < 6; ++i) {
            QLabel* label = panel.Annunciator(names[i]);
            QVERIFY(label != nullptr);
            QCOMPARE(label->objectName(), QLatin1String(names[i]));
            // A label must be visible exactly when its bit is set.
            QCOMPARE(!label->isHidden(), (lit >> i & 1) != 0);
        }
        for (int i = 0; i < 11; ++i)
            QCOMPARE(panel.Digit(i)->State(), model.Digits[static_cast<std::size_t>(i)]);
    }

    // A lit annunciator is in the built-in type at the zoom, whether it lit before or after the
    // zoom changed.
    void AnnunciatorTypeFollowsTheZoom() {
        // Runs with the model shown both before and after the zoom change, since both orders must
        // end with the same font.
        for (const bool litFirst : {true, false}) {
            oskel::ui::DisplayPanel panel;
            oskel::DisplayModel model;
            model.Lit.User = true;
            model.Lit.F = true;
            if (litFirst) panel.ShowModel(model);
            panel.SetZoom(200);
            if (!litFirst) panel.ShowModel(model);
            const QFont user = panel.Annunciator("stUser")->font();
            const QFont f = panel.Annunciator("stF")->font();
            QCOMPARE(user.family(), oskel::ui::UiFontFamily());
            // At zoom 200 both labels get a pixel size of 20; USER is bold and f is not.
            QCOMPARE(user.pixelSize(), 20);
            QCOMPARE(f.pixelSize(), 20);
            QVERIFY(user.bold() && !f.bold());
        }
    }

    // The "G" label is right-aligned and ends right where "RAD" begins, so the two read as GRAD.
    void AnnunciatorsReadGradSideBySide() {
        oskel::ui::DisplayPanel panel;
        const QLabel* g = panel.Annunciator("stGrad");
        const QLabel* rad = panel.Annunciator("stRad");
        QCOMPARE(g->text(), QStringLiteral("G"));
        QCOMPARE(rad->text(), QStringLiteral("RAD"));
        QVERIFY(g->alignment() & Qt::AlignRight);
        // QRect::right() is inclusive, so +1 makes it the first column past "G".
        QCOMPARE(g->geometry().right() + 1, rad->geometry().left());
    }
};

QTEST_MAIN(DigitTest)
#include "digit_test.moc"
