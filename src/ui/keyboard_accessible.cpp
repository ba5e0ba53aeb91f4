/*
 * Lets accessibility tools see each painted key of the keyboard frame as a button. The frame's
 * interface is a group whose children are the keys in table order; a key's interface is made only
 * when first asked for, registered in Qt's cache and deleted with the group. Each key is named by
 * its functions, placed by the frame's key rectangle and pressed through the frame. Keys hold the
 * frame through a QPointer, so one outliving the frame reports itself invalid.
 */
#include "ui/keyboard_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "ui/accessible_factory.h"
#include "ui/key_layout.h"
#include "ui/t_frame2.h"

namespace oskel::ui {

namespace {

// One key: a button without a widget of its own, living in the frame's interface.
class KeyAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Key refers into the keyboard table rather than holding a copy.
    KeyAccessible(TFrame2* frame, const KeyDescription& key) : Frame(frame), Key(key) {}

    bool isValid() const override { return !Frame.isNull(); }
    // No QObject stands behind a key; the frame's interface answers for it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Frame ? Frame->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Frame); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return KeyFunctionsText(Key);
            case QAccessible::Help:
                // For example "Keycode 24".
                return QStringLiteral("Keycode %1").arg(Key.Keycode);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The frame's key rectangle in screen coordinates; empty once the frame is gone.
    QRect rect() const override {
        if (!Frame) return {};
        const QRect place = Frame->KeyRect(Key.Keycode);
        return {Frame->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !Frame || !Frame->isVisible();
        return state;
    }

    // Only the action interface is offered, so tools can press the key.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (Frame && action == pressAction()) Frame->PressKey(Key.Keycode);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TFrame2> Frame;
    const KeyDescription& Key;
};

// The keyboard frame: a group whose children are the keys, in the table's order.
class KeyboardAccessible : public QAccessibleWidget {
public:
    // One id per key of the table, each 0 until its interface is made.
    explicit KeyboardAccessible(TFrame2* frame)
        : QAccessibleWidget(frame, QAccessible::Grouping, QStringLiteral("Keyboard")),
          Keys(Keyboard().size(), 0) {}

    ~KeyboardAccessible() override {
        // Only ids registered by child are deleted; 0 marks one never made.
        for (QAccessible::Id id : Keys)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(Keys.size()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        QAccessible::Id& id = Keys[static_cast<std::size_t>(index)];
        // Made and registered on first ask; Keys is mutable because child is const.
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new KeyAccessible(Frame(), Keyboard()[static_cast<std::size_t>(index)]));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only children already made are compared, so the search creates no interfaces.
        for (int i = 0; i < childCount(); ++i)
            if (Keys[static_cast<std::size_t>(i)] != 0 && this->child(i) == child) return i;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // Screen point to frame point to keycode to key; the child index is the key's offset in
        // the table, which needs FindKey to point into Keyboard()'s storage.
        const KeyDescription* key = FindKey(Frame()->KeycodeAt(Frame()->mapFromGlobal(QPoint(x, y))));
        return key == nullptr ? nullptr : child(static_cast<int>(key - Keyboard().data()));
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? QStringLiteral("Keyboard") : QAccessibleWidget::text(kind);
    }

private:
    TFrame2* Frame() const { return static_cast<TFrame2*>(widget()); }

    // Interfaces of the keys asked for so far, by the cache's id (0: not made yet).
    mutable std::vector<QAccessible::Id> Keys;
};

}  // namespace

void InstallKeyboardAccessibility() {
    InstallAccessibleInterface<TFrame2, KeyboardAccessible>();
}

}  // namespace oskel::ui
