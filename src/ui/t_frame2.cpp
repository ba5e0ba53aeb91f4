/*
 * Paints the calculator's keyboard and turns clicks on its keys into signals. The whole keyboard
 * is painted once per shift picture into a cached pixmap for the current zoom and device pixel
 * ratio, and a pressed key is drawn over that copy. A repaint that covers only one key's area
 * draws a small cached picture of just that key, up or down. The press, move and release handlers
 * keep PressedKeycode and PressedShown up to date, and a release over the key the press began on
 * calls PressKey. PressKey emits one of three signals.
 */
#include "ui/t_frame2.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QtMath>

#include "ui/key_layout.h"
#include "ui/keyboard_accessible.h"
#include "ui/picture_cache.h"

namespace oskel::ui {

TFrame2::TFrame2(QWidget* parent) : QWidget(parent) {
    InstallKeyboardAccessibility();
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Keyboard"));
}

// If both shifts are set, f wins: (true, true) gives FHighlighted.
void TFrame2::ShowShiftPicture(bool fShift, bool gShift) {
    const ShiftPicture picture = fShift   ? ShiftPicture::FHighlighted
                                 : gShift ? ShiftPicture::GHighlighted
                                          : ShiftPicture::Unshifted;
    // An unchanged picture is not repainted, so repeated calls cost nothing.
    if (picture == Shown) return;
    Shown = picture;
    update();
}

void TFrame2::SetZoom(int percent) {
    if (percent == Zoom) return;
    Zoom = percent;
    // The fixed size follows the zoom, so layouts around the frame resize with it.
    setFixedSize(sizeHint());
    update();
}

int TFrame2::KeycodeAt(QPoint position) const {
    const qreal scale = ZoomScale(Zoom);
    // Dividing by the scale maps widget pixels back to the 100 % layout that KeyUnder works in.
    // With a scale of 2, the point (101, 51) becomes (50, 25).
    const QPoint unzoomed(qFloor(position.x() / scale), qFloor(position.y() / scale));
    const KeyDescription* key = KeyUnder(unzoomed);
    return key == nullptr ? -1 : key->Keycode;
}

QRect TFrame2::KeyRect(int keycode) const {
    const KeyDescription* key = FindKey(keycode);
    return key == nullptr ? QRect() : Zoomed(KeyPlace(*key), Zoom);
}

void TFrame2::PressKey(int keycode) {
    // f and g have signals of their own, so they never reach tb1Click. Any other keycode that
    // IsKeycode rejects is dropped.
    if (keycode == Keycode::F)
        emit tb8Click();
    else if (keycode == Keycode::G)
        emit tb12Click();
    else if (IsKeycode(keycode))
        emit tb1Click(keycode);
}

QSize TFrame2::sizeHint() const {
    return Zoomed(QSize(444, 209), Zoom);
}

const QPixmap& TFrame2::Picture(ShiftPicture picture) {
    KeyboardPicture& cached = Pictures[static_cast<std::size_t>(picture)];
    QPixmap& pixmap = cached.Pixmap;
    const qreal ratio = devicePixelRatioF();
    // The picture is painted again if it was never made, if the window moved to a screen with
    // another pixel ratio, or if the zoom changed. It is sized in device pixels: a 444 x 209 frame
    // at ratio 2 gives 888 x 418.
    if (pixmap.isNull() || pixmap.devicePixelRatio() != ratio || cached.Zoom != Zoom) {
        // Painted as shapes and text at the final size: no picture is ever scaled up.
        pixmap = QPixmap((QSizeF(size()) * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        cached.Zoom = Zoom;
        QPainter painter(&pixmap);
        // The painter is scaled so that PaintKeyboard draws in 100 % coordinates while the shapes
        // land at full resolution.
        painter.scale(ZoomScale(Zoom), ZoomScale(Zoom));
        PaintKeyboard(painter, QSize(444, 209), picture);
    }
    return pixmap;
}

QRect TFrame2::PressedArea(int keycode) const {
    // The key's rectangle grows by the zoomed 3 pixels plus one on every side. Pressing a key and
    // repainting it both cover this whole area.
    const int margin = Zoomed(3, Zoom) + 1;
    return KeyRect(keycode).adjusted(-margin, -margin, margin, margin);
}

// Each key, up and down, is painted once for its picture, zoom and device pixel ratio, with
// what lies round it: pressing and releasing it copies a small picture that stays in the
// processor's cache, not a corner of the whole keyboard's.
QPixmap TFrame2::KeyPicture(const KeyDescription& key, bool down) {
    const qreal ratio = devicePixelRatioF();
    // The name holds every input that changes the picture: keycode, shift picture, up or down,
    // zoom and pixel ratio. Leaving one out would let a stale picture be reused.
    const QString name =
        PictureName("oskel-key", {key.Keycode, static_cast<int>(Shown), int(down), Zoom, RatioNumber(ratio)});
    const QRect area = PressedArea(key.Keycode);
    return CachedPicture(name, area.size(), ratio, [&](QPainter& painter) {
        // Shifting by minus the area's corner puts that corner of the keyboard at the small
        // picture's origin. The keyboard pixmap is already zoomed, so the scale is applied only
        // after it is drawn, for PaintPressedKey.
        painter.translate(-area.topLeft());
        painter.drawPixmap(0, 0, Picture(Shown));
        painter.scale(ZoomScale(Zoom), ZoomScale(Zoom));
        if (down) PaintPressedKey(painter, key, Shown);
    });
}

void TFrame2::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    const KeyDescription* key = FindKey(KeycodeAt(dirty.center()));
    // A dirty rectangle that lies wholly inside one key's pressed area, as SetPressedShown asks
    // for, needs only that key's small picture.
    if (key != nullptr && PressedArea(key->Keycode).contains(dirty)) {
        // The key looks down only while it is the one pressed and the pointer is still over it.
        const bool down = PressedShown && key->Keycode == PressedKeycode;
        painter.drawPixmap(PressedArea(key->Keycode).topLeft(), KeyPicture(*key, down));
        return;
    }
    // Any other repaint draws the whole keyboard and then lays the pressed key over it.
    painter.drawPixmap(0, 0, Picture(Shown));
    if (!PressedShown) return;
    if (const KeyDescription* pressed = FindKey(PressedKeycode))
        painter.drawPixmap(PressedArea(pressed->Keycode).topLeft(), KeyPicture(*pressed, true));
}

void TFrame2::SetPressedShown(bool shown) {
    if (shown == PressedShown) return;
    PressedShown = shown;
    // Only the pressed key's area is marked dirty, which lets paintEvent take its one-key path.
    update(PressedArea(PressedKeycode));
}

// A press between the keys is left to the window behind, which moves itself with it.
void TFrame2::mousePressEvent(QMouseEvent* event) {
    const int keycode = KeycodeAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || keycode < 0) {
        // Ignoring the event passes it on to the parent window.
        event->ignore();
        return;
    }
    PressedKeycode = keycode;
    SetPressedShown(true);
}

void TFrame2::mouseMoveEvent(QMouseEvent* event) {
    // No press began on a key, so the move belongs to the window behind.
    if (PressedKeycode < 0) {
        event->ignore();
        return;
    }
    // Sliding off the key shows it up, and sliding back on shows it down again.
    SetPressedShown(KeycodeAt(event->position().toPoint()) == PressedKeycode);
}

void TFrame2::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || PressedKeycode < 0) {
        event->ignore();
        return;
    }
    const int keycode = PressedKeycode;
    SetPressedShown(false);
    // The press is cleared before the signal fires, so code run by the signal finds no press in
    // progress.
    PressedKeycode = -1;
    // The key's work may take a while (messages, a program run): the key looks released first.
    if (KeycodeAt(event->position().toPoint()) == keycode) PressKey(keycode);
}

bool TFrame2::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const KeyDescription* key = FindKey(KeycodeAt(help->pos()));
        // Off the keys, any tip still showing is hidden.
        if (key == nullptr) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // Passing the key's rectangle makes Qt hide the tip once the pointer leaves that key.
            QToolTip::showText(help->globalPos(), KeyFunctionsText(*key), this, KeyRect(key->Keycode));
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace oskel::ui
