#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

namespace oskel::ui {

// The calculator's icon in the notification area, with its menu "PopupMenu2": "Restore"
// and "Exit". Either mouse button opens the menu; a double click restores. A left click
// opens the menu only once the double-click interval has passed without a second click: an
// open menu grabs the pointer, and the second click of a double click would only close it.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    explicit TrayIcon(const QIcon& icon, QObject* parent = nullptr);

    void Show() { Icon.show(); }
    void Hide() { Icon.hide(); }

    QMenu PopupMenu2;
    QAction* const Restore1;
    QAction* const Exit1;

    // What a click on the icon does (the icon's activation, public for tests).
    void Activated(QSystemTrayIcon::ActivationReason reason);
    bool MenuPending() const { return PendingMenu.isActive(); }

signals:
    void RestoreRequested();
    void ExitRequested();

private:
    QSystemTrayIcon Icon;
    QTimer PendingMenu;
    QPoint ClickPosition;
};

}  // namespace oskel::ui
