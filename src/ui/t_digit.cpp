#include "ui/t_digit.h"

#include <QPainter>
#include <QPixmapCache>

#include "ui/lcd_colours.h"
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

void TDigit::SetState(const DigitState& state) {
    if (state == Current) return;
    Current = state;
    update();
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
    const QString key = QStringLiteral("oskel-digit-%1-%2-%3-%4-%5")
                            .arg(Current.Segments)
                            .arg(int(Current.Point) + 2 * int(Current.Tail))
                            .arg(Zoom)
                            .arg(width())
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap((QSizeF(size()) * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        QPainter painter(&picture);
        painter.fillRect(rect(), LcdPanelColour());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ZoomScale(Zoom), ZoomScale(Zoom));
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < SegmentPartCount; ++i) {
            const auto part = static_cast<SegmentPart>(i);
            painter.setBrush(IsLit(Current, part) ? LcdInkColour() : LcdGhostColour());
            painter.drawPolygon(SegmentOutline(part));
        }
        painter.end();
        QPixmapCache::insert(key, picture);
    }
    QPainter(this).drawPixmap(0, 0, picture);
}

}  // namespace oskel::ui
