/*
 * Gives MenuButton an accessible interface with the Button role and the name "Menu". Its press
 * action calls Press, as a mouse press does, and every other text kind and action falls through to
 * QAccessibleWidget.
 */
#include "ui/menu_button_accessible.h"

#include <QAccessibleWidget>

#include "ui/accessible_factory.h"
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
        // The press action is listed ahead of the inherited actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // The cast holds because the constructor only takes a MenuButton.
        if (action == pressAction())
            static_cast<MenuButton*>(widget())->Press();
        else
            QAccessibleWidget::doAction(action);
    }
};

}  // namespace

void InstallMenuButtonAccessibility() {
    InstallAccessibleInterface<MenuButton, MenuButtonAccessible>();
}

}  // namespace oskel::ui
