#include "ui/tray_icon.h"

#include <QCursor>

namespace oskel::ui {

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent)
    : QObject(parent),
      Restore1(PopupMenu2.addAction(tr("Restore"))),
      Exit1(PopupMenu2.addAction(tr("Exit"))) {
    Icon.setIcon(icon);
    Icon.setToolTip(QStringLiteral("Oskel emulator"));
    Icon.setContextMenu(&PopupMenu2);
    connect(Restore1, &QAction::triggered, this, &TrayIcon::RestoreRequested);
    connect(Exit1, &QAction::triggered, this, &TrayIcon::ExitRequested);
    connect(&Icon, &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
}

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:  // the right button opens the context menu itself
            PopupMenu2.popup(QCursor::pos());
            break;
        case QSystemTrayIcon::DoubleClick:
            PopupMenu2.hide();
            emit RestoreRequested();
            break;
        default:
            break;
    }
}

}  // namespace oskel::ui
