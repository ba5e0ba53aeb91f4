/*
 * Paints the keyboard from the keyboard table: the body, then for each key its f label above it
 * and the key itself, then brackets over neighbours whose f labels share a first word. The
 * ShiftPicture chooses a PictureLook that brightens one shift's labels, dims the other's, fades
 * the faces and lights the matching shift key. A pressed key is repainted alone, lowered by one
 * unit and darker, over the same picture. Colours are converted from FaceColours once, when the
 * program starts.
 */
#include "ui/key_painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "ui/fonts.h"
#include "ui/key_layout.h"
#include "ui/lcd_colours.h"

namespace oskel::ui {

namespace {

// The g label goes on the lowest 11 units of a key; the top face takes the height above.
constexpr qreal FrontHeight = 11;  // the key's lower face, where the g label sits
constexpr qreal KeyRadius = 3.5;

const QColor BodyTop = ToQColor(FaceColours::BodyTop);
const QColor BodyBottom = ToQColor(FaceColours::BodyBottom);
const QColor WellColour = ToQColor(FaceColours::Well);
const QColor FColour = ToQColor(FaceColours::FLabel);
const QColor FColourBright = ToQColor(FaceColours::FLabelBright);
const QColor GColour = ToQColor(FaceColours::GLabel);
const QColor GColourBright = ToQColor(FaceColours::GLabelBright);

// A key's colours as Qt paints them.
struct KeyQColours {
    QColor TopLight;
    QColor TopDark;
    QColor Front;
    QColor Label;
};

KeyQColours ToQColours(const oskel::KeyColours& colours) {
    return {ToQColor(colours.TopLight), ToQColor(colours.TopDark), ToQColor(colours.Front),
            ToQColor(colours.Label)};
}

const KeyQColours PlainKey = ToQColours(FaceColours::PlainKey);
const KeyQColours FKey = ToQColours(FaceColours::FKey);
const KeyQColours GKey = ToQColours(FaceColours::GKey);

// How one picture shows the labels: the shift it highlights is bright, the other dimmed.
struct PictureLook {
    QColor FLabel;
    QColor GLabel;
    qreal FaceOpacity;
    bool FKeyLit;
    bool GKeyLit;
};

PictureLook LookOf(ShiftPicture picture) {
    auto dimmed = [](QColor colour) {
        colour.setAlphaF(0.32f);
        return colour;
    };
    switch (picture) {
        case ShiftPicture::FHighlighted:
            return {FColourBright, dimmed(GColour), 0.55, true, false};
        case ShiftPicture::GHighlighted:
            return {dimmed(FColour), GColourBright, 0.55, false, true};
        case ShiftPicture::Unshifted:
            break;
    }
    return {FColour, GColour, 1.0, false, false};
}

QFont LabelFont(int pixels) {
    return UiFont(pixels, true);
}

// The largest font from preferred down to smallest in which the text fits the width; below
// that the letters are narrowed, so a long label is never clipped.
QFont FittedFont(const QString& text, int preferred, int smallest, qreal width) {
    // Tries each pixel size down one at a time, so 9 to 6 tries 9, 8, 7 and 6.
    for (int pixels = preferred; pixels >= smallest; --pixels) {
        QFont font = LabelFont(pixels);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width) return font;
    }
    QFont font = LabelFont(smallest);
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    // Narrowed by width / natural: a 50-wide text in a 40 box gets stretch 80; the stretch never
    // goes below 50, so text that needs more may still overflow.
    font.setStretch(qMax(50, static_cast<int>(100 * width / natural)));
    return font;
}

void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, int preferred, int smallest,
                    const QColor& colour) {
    painter.setFont(FittedFont(text, preferred, smallest, box.width()));
    painter.setPen(colour);
    // TextDontClip lets a text that still doesn't fit run past the box rather than be cut off.
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
}

// Keys side by side whose f labels begin with the same word ("CLEAR Σ", "CLEAR PRGM" ...)
// share that word on a bracket above them; each key keeps the rest of its label.
QString FirstWord(const KeyDescription& key) {
    // The text before the first space; a label without a space gives an empty word and so never
    // shares a bracket.
    const QString label = ToQString(key.FLabel);
    const qsizetype space = label.indexOf(QLatin1Char(' '));
    return space < 0 ? QString() : label.left(space);
}

bool SharesBracket(const KeyDescription& key) {
    const QString word = FirstWord(key);
    if (word.isEmpty()) return false;
    // Only the keys directly left and right in the same row count, and a key found at its own side
    // is not its own neighbour.
    for (int side : {-1, 1}) {
        const KeyDescription* neighbour = KeyAt(key.Row, key.Column + side);
        if (neighbour != nullptr && neighbour != &key && FirstWord(*neighbour) == word) return true;
    }
    return false;
}

struct Bracket {
    QString Word;
    QRectF Span;  // from the left of the first key to the right of the last, above the keys
};

// Relies on the table's order: keys that share a word and follow each other in the same row widen
// the last bracket, any other sharing key starts a new one.
std::vector<Bracket> Brackets() {
    std::vector<Bracket> brackets;
    const KeyDescription* previous = nullptr;
    for (const KeyDescription& key : Keyboard()) {
        if (!SharesBracket(key)) {
            previous = nullptr;
            continue;
        }
        const QRectF place = KeyPlace(key);
        // A band 6 high starting 15.5 above the key, above the f label's own box.
        const QRectF band(place.left(), place.top() - 15.5, place.width(), 6);
        if (previous != nullptr && previous->Row == key.Row && FirstWord(*previous) == FirstWord(key))
            brackets.back().Span = brackets.back().Span.united(band);
        else
            brackets.push_back({FirstWord(key), band});
        previous = &key;
    }
    return brackets;
}

void PaintBracket(QPainter& painter, const Bracket& bracket, const QColor& colour) {
    const QFont font = LabelFont(8);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(bracket.Word) + 6;
    // Inset one unit on each side; the line runs through the band's centre, 12 above the keys'
    // tops, with its ends bent 3 down towards the keys.
    const QRectF span = bracket.Span.adjusted(1, 0, -1, 0);
    const qreal line = span.center().y() + 0.5;
    // The gap left for the word is its width plus 6, centred on the span where the word is drawn.
    const qreal gapLeft = span.center().x() - textWidth / 2;
    const qreal gapRight = span.center().x() + textWidth / 2;
    painter.setPen(QPen(colour, 1.0));
    painter.drawPolyline(QPolygonF({{span.left(), line + 3}, {span.left(), line}, {gapLeft, line}}));
    painter.drawPolyline(QPolygonF({{gapRight, line}, {span.right(), line}, {span.right(), line + 3}}));
    painter.setFont(font);
    painter.drawText(span, Qt::AlignCenter | Qt::TextDontClip, bracket.Word);
}

void PaintFLabel(QPainter& painter, const KeyDescription& key, const QColor& colour) {
    if (key.FLabel.empty()) return;
    const QRectF place = KeyPlace(key);
    // A key under a bracket shows only what follows the shared word and its space, smaller (8 down
    // to 6) in a 9-high box below the bracket; other f labels get 9 down to 6 in a 14-high box.
    // Both boxes are one unit wider each side than the key.
    if (SharesBracket(key)) {
        const QString rest = ToQString(key.FLabel).mid(FirstWord(key).size() + 1);
        DrawFittedText(painter, QRectF(place.left() - 1, place.top() - 9.5, place.width() + 2, 9), rest, 8, 6,
                       colour);
    } else {
        DrawFittedText(painter, QRectF(place.left() - 1, place.top() - 16, place.width() + 2, 14),
                       ToQString(key.FLabel), 9, 6, colour);
    }
}

const KeyQColours& ColoursOf(const KeyDescription& key) {
    if (key.Keycode == Keycode::F) return FKey;
    if (key.Keycode == Keycode::G) return GKey;
    return PlainKey;
}

// A lit shift key glows a little brighter.
KeyQColours Lit(KeyQColours colours) {
    colours.TopLight = colours.TopLight.lighter(112);
    colours.TopDark = colours.TopDark.lighter(115);
    return colours;
}

void PaintFace(QPainter& painter, const KeyDescription& key, const QRectF& top, const QColor& colour) {
    const QString face = ToQString(key.Face);
    // A key taller than one row shows its face one letter per line, the column centred on the top
    // face: with n letters the first starts n/2 steps above the centre.
    if (key.RowSpan > 1) {
        // A tall key spells its name downwards, one letter under the other.
        const QFont font = LabelFont(10);
        const qreal step = QFontMetricsF(font).height() - 1;
        painter.setFont(font);
        painter.setPen(colour);
        qreal y = top.center().y() - step * static_cast<qreal>(face.size()) / 2;
        for (QChar letter : face) {
            painter.drawText(QRectF(top.left(), y, top.width(), step), Qt::AlignCenter | Qt::TextDontClip,
                             QString(letter));
            y += step;
        }
        return;
    }
    // A single digit gets 14 pixels and any other face 12, both allowed down to 8.
    const bool digit = face.size() == 1 && face.front().isDigit();
    DrawFittedText(painter, top.adjusted(2, 0, -2, 1), face, digit ? 14 : 12, 8, colour);
}

// Paints in layers: a glow for a lit, unpressed shift key, the well 1.5 outside the key, the body
// in the front colour, the top face's gradient, a highlight line, the face and the g label.
// Pressed, the body moves 1 down, all but the labels are darkened by darker(118) and glow and
// highlight are left out.
void PaintKey(QPainter& painter, const KeyDescription& key, const PictureLook& look, bool pressed) {
    const QRectF place = KeyPlace(key);
    const bool lit =
        (key.Keycode == Keycode::F && look.FKeyLit) || (key.Keycode == Keycode::G && look.GKeyLit);
    KeyQColours colours = lit ? Lit(ColoursOf(key)) : ColoursOf(key);
    if (lit && !pressed) {
        QColor glow = colours.TopLight;
        glow.setAlphaF(0.35f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawRoundedRect(place.adjusted(-3, -3, 3, 3), KeyRadius + 3, KeyRadius + 3);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(WellColour);
    // The well is painted before the body, so when the key is pressed over the keyboard picture it
    // hides the unpressed key that the lowered body no longer covers.
    painter.drawRoundedRect(place.adjusted(-1.5, -1.5, 1.5, 1.5), KeyRadius + 1, KeyRadius + 1);

    const QRectF body = pressed ? place.translated(0, 1) : place;
    const int shade = pressed ? 118 : 100;
    painter.setBrush(colours.Front.darker(shade));
    painter.drawRoundedRect(body, KeyRadius, KeyRadius);

    // Ends at the body's bottom less FrontHeight, leaving the front strip below it.
    const QRectF top(body.left() + 1.5, body.top() + 1, body.width() - 3, body.height() - FrontHeight - 1);
    QLinearGradient gradient(top.topLeft(), top.bottomLeft());
    gradient.setColorAt(0, colours.TopLight.darker(shade));
    gradient.setColorAt(1, colours.TopDark.darker(shade));
    painter.setBrush(gradient);
    painter.drawRoundedRect(top, KeyRadius - 0.5, KeyRadius - 0.5);
    if (!pressed) {
        painter.setPen(QPen(QColor(255, 255, 255, 46), 1.0));
        painter.drawLine(QPointF(top.left() + 3, top.top() + 0.5), QPointF(top.right() - 3, top.top() + 0.5));
    }

    // The opacity is restored before the g label, so it fades only the face; lit shift keys keep
    // full opacity.
    painter.save();
    painter.setOpacity(lit ? 1.0 : look.FaceOpacity);
    PaintFace(painter, key, top, colours.Label);
    painter.restore();

    if (!key.GLabel.empty()) {
        const QRectF front(body.left() + 1, body.bottom() - FrontHeight, body.width() - 2, FrontHeight);
        DrawFittedText(painter, front, ToQString(key.GLabel), 9, 6, look.GLabel);
    }
}

// A vertical gradient over the whole size with a faint light line along the top edge.
void PaintBody(QPainter& painter, QSize size) {
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, BodyTop);
    gradient.setColorAt(1, BodyBottom);
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
    painter.setPen(QColor(255, 255, 255, 28));
    painter.drawLine(QPointF(0, 0.5), QPointF(size.width(), 0.5));
}

}  // namespace

void PaintKeyboard(QPainter& painter, QSize size, ShiftPicture picture) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const PictureLook look = LookOf(picture);
    PaintBody(painter, size);
    // Each f label goes in before its key; the brackets are worked out anew on every call and
    // drawn after all keys in the f labels' colour.
    for (const KeyDescription& key : Keyboard()) {
        PaintFLabel(painter, key, look.FLabel);
        PaintKey(painter, key, look, false);
    }
    for (const Bracket& bracket : Brackets()) PaintBracket(painter, bracket, look.FLabel);
}

// Paints only the key with its face and g label; its f label and bracket above stay as the
// keyboard picture has them.
void PaintPressedKey(QPainter& painter, const KeyDescription& key, ShiftPicture picture) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintKey(painter, key, LookOf(picture), true);
}

}  // namespace oskel::ui
