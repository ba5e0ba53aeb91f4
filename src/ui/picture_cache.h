#pragma once

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>
#include <initializer_list>
#include <string_view>

namespace oskel::ui {

// The name a painted picture is kept under: its kind and the numbers that make it what it
// is. Built on every repaint, so it costs one small allocation and no formatting of doubles.
QString PictureName(std::string_view kind, std::initializer_list<long long> numbers);

// The picture kept under the name, or, the first time, a new one of size logical pixels at
// the device pixel ratio, given to paint and then kept in Qt's picture cache.
template <typename Paint>
QPixmap CachedPicture(const QString& name, QSize size, qreal ratio, Paint paint) {
    QPixmap picture;
    if (QPixmapCache::find(name, &picture)) return picture;
    picture = QPixmap((QSizeF(size) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    paint(painter);
    painter.end();
    QPixmapCache::insert(name, picture);
    return picture;
}

// A device pixel ratio as a whole number for a picture's name (1.5 gives 150).
inline long long RatioNumber(qreal ratio) {
    return qRound64(ratio * 100);
}

}  // namespace oskel::ui
