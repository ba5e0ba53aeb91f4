/*
 * Gives DisplayPanel its own accessible interface, a static-text element. Its fixed name is
 * "Display", and its value and text interface both read the panel's SpokenText, while its
 * description reads LitText. It reports no children and no selection or cursor, and no
 * per-character geometry, so a screen reader meets the panel as one read-only string.
 * InstallDisplayAccessibility registers this class for DisplayPanel through
 * InstallAccessibleInterface.
 */
#include "ui/display_accessible.h"

#include <QAccessibleWidget>

#include "ui/accessible_factory.h"
#include "ui/display_panel.h"

namespace oskel::ui {

namespace {

// Read-only text besides the name: screen readers read static text through its text
// interface, which is also where the value changes show.
class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DisplayAccessible(DisplayPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    // Only the text interface is added here; every other kind is answered by QAccessibleWidget, so
    // asking for TextInterface returns this same object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        // Offsets index SpokenText directly, so for "1.2345 -06" the range 0 to 6 reads "1.2345".
        return Panel()->SpokenText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Panel()->SpokenText().size()); }
    // Read-only: no selection exists, the count stays 0, and the setters below leave nothing
    // changed.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // A single run covering the whole text with no attributes, so any offset falls inside it.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Value and the text interface read the same string, which keeps what a reader speaks in step
    // with the value-changed events the panel sends.
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return QStringLiteral("Display");
            case QAccessible::Value:
                return Panel()->SpokenText();
            case QAccessible::Description:
                return Panel()->LitText();
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    // One element: the eleven digits and the annunciators are what its value and
    // description say.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    // widget() is the panel handed to the constructor, which only accepts a DisplayPanel, so the
    // cast matches the object.
    const DisplayPanel* Panel() const { return static_cast<const DisplayPanel*>(widget()); }
};

}  // namespace

void InstallDisplayAccessibility() {
    InstallAccessibleInterface<DisplayPanel, DisplayAccessible>();
}

}  // namespace oskel::ui
