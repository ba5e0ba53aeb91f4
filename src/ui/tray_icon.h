#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

namespace oskel::ui {

// The calculator's icon in the notification area, with its menu "PopupMenu2": "Restore"
// and "Exit". Either mouse button opens the menu; a double click restores.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    explicit TrayIcon(const QIcon& icon, QObject* parent = nullptr);

    void Show() { Icon.show(); }
    void Hide() { Icon.hide(); }

    QMenu PopupMenu2;
    QAction* const Restore1;
    QAction* const Exit1;

signals:
    void RestoreRequested();
    void ExitRequested();

private:
    void Activated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon Icon;
};

}  // namespace oskel::ui
