/*
 * Shows the calculator's icon in the notification area, with a menu holding Restore and Exit whose
 * actions are wired to the two signals. Activated holds back a left click's menu on a single-shot
 * timer, and a double click stops that timer and restores instead.
 */
#include "ui/tray_icon.h"

#include <QApplication>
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
    PendingMenu.setSingleShot(true);
    // The menu opens where the click was, not where the cursor has moved to by the time the timer
    // fires.
    connect(&PendingMenu, &QTimer::timeout, this, [this] { PopupMenu2.popup(ClickPosition); });
}

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:  // the right button opens the context menu itself
            ClickPosition = QCursor::pos();
            // Starting the timer again restarts the wait from this click.
            PendingMenu.start(QApplication::doubleClickInterval());
            break;
        case QSystemTrayIcon::DoubleClick:
            PendingMenu.stop();
            // Hiding the menu closes it in case it is already open.
            PopupMenu2.hide();
            emit RestoreRequested();
            break;
        default:
            break;
    }
}

}  // namespace oskel::ui
