#include "ui/app_icon.h"

// Resources compiled into a static library are only linked in when someone registers them;
// Q_INIT_RESOURCE must be called outside any namespace.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace oskel::ui {

QIcon ApplicationIcon() {
    static const bool registered = (RegisterIconResources(), true);
    (void)registered;
    return QIcon(QStringLiteral(":/icons/oskel.svg"));
}

}  // namespace oskel::ui
