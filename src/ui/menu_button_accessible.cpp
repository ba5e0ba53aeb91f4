#include "ui/menu_button_accessible.h"

#include <QAccessibleWidget>

#include "ui/menu_button.h"

namespace oskel::ui {

namespace {

class MenuButtonAccessible : public QAccessibleWidget {
public:
    explicit MenuButtonAccessible(MenuButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? QStringLiteral("Menu") : QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<MenuButton*>(widget())->Press();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* MakeMenuButtonAccessible(const QString&, QObject* object) {
    auto* button = qobject_cast<MenuButton*>(object);
    return button == nullptr ? nullptr : new MenuButtonAccessible(button);
}

}  // namespace

void InstallMenuButtonAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeMenuButtonAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace oskel::ui
