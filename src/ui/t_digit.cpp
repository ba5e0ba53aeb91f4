#include "ui/t_digit.h"

#include <QPainter>

#include "ui/lcd_colours.h"
#include "ui/picture_cache.h"
#include "ui/segment_geometry.h"

namespace oskel::ui {

namespace {

bool IsLit(const DigitState& state, SegmentPart part) {
    switch (part) {
        case SegmentPart::Point:
            return state.Point;
        case SegmentPart::Tail:
            return state.Tail;
        default:
            return (state.Segments >> static_cast<int>(part) & 1) != 0;
    }
}

}  // namespace

TDigit::TDigit(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only the parts that went on or off are repainted: a digit that turns from 1 into 7 sends
// the bar on top to the screen, not the whole digit. One rectangle round them all: a region
// of several small ones costs the raster engine and the X server more than it saves.
void TDigit::SetState(const DigitState& state) {
    if (state == Current) return;
    QRectF changed;
    for (int i = 0; i < SegmentPartCount; ++i) {
        const auto part = static_cast<SegmentPart>(i);
        if (IsLit(state, part) != IsLit(Current, part)) changed |= SegmentOutline(part).boundingRect();
    }
    Current = state;
    const qreal scale = ZoomScale(Zoom);
    // One pixel more on each side for the anti-aliased edge.
    update(QRectF(changed.topLeft() * scale, changed.bottomRight() * scale)
               .toAlignedRect()
               .adjusted(-1, -1, 1, 1));
}

void TDigit::SetZoom(int percent) {
    if (percent == Zoom) return;
    Zoom = percent;
    setFixedSize(sizeHint());
    update();
}

QSize TDigit::sizeHint() const {
    return Zoomed(QSize(27, 39), Zoom);
}

// Each look of a digit is painted once, as shapes at its final size, for the zoom and the
// device pixel ratio it shows at; repainting a digit is then a copy.
void TDigit::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QString name =
        PictureName("oskel-digit",
                    {Current.Segments, int(Current.Point) + 2 * int(Current.Tail), Zoom, RatioNumber(ratio)});
    const QPixmap picture = CachedPicture(name, size(), ratio, [this](QPainter& painter) {
        painter.fillRect(rect(), LcdPanelColour());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ZoomScale(Zoom), ZoomScale(Zoom));
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < SegmentPartCount; ++i) {
            const auto part = static_cast<SegmentPart>(i);
            painter.setBrush(IsLit(Current, part) ? LcdInkColour() : LcdGhostColour());
            painter.drawPolygon(SegmentOutline(part));
        }
    });
    QPainter(this).drawPixmap(0, 0, picture);
}

}  // namespace oskel::ui
