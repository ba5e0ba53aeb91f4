#pragma once

#include <QAccessible>

namespace oskel::ui {

// Gives every Widget the accessible Interface made from it, for assistive technology and test
// tools. The factory is installed once for the program, however often this is called.
template <typename Widget, typename Interface>
void InstallAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* widget = qobject_cast<Widget*>(object);
            return widget == nullptr ? nullptr : new Interface(widget);
        });
        return true;
    }();
    (void)installed;
}

}  // namespace oskel::ui
