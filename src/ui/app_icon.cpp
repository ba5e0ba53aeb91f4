#include "ui/app_icon.h"

#include <QImage>
#include <QPixmap>

#include "ui/window_icon_pixels.h"

#if !OSKEL_WINDOW_ICON_PIXELS
// Resources compiled into a static library are only linked in when someone registers them;
// Q_INIT_RESOURCE must be called outside any namespace.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(icons);
}
#endif

namespace oskel::ui {

QIcon ApplicationIcon() {
#if OSKEL_WINDOW_ICON_PIXELS
    QIcon icon;
    for (const IconPixels& pixels : WindowIconPixels())
        icon.addPixmap(QPixmap::fromImage(
            QImage(pixels.Rgba, pixels.Size, pixels.Size, QImage::Format_RGBA8888_Premultiplied)));
    return icon;
#else
    static const bool registered = (RegisterIconResources(), true);
    (void)registered;
    return QIcon(QStringLiteral(":/icons/oskel.svg"));
#endif
}

}  // namespace oskel::ui
