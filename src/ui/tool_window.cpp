#include "ui/tool_window.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace oskel::ui {

namespace {

class FocusReturner : public QObject {
public:
    FocusReturner(QWidget& grid, QWidget* mainWindow) : QObject(&grid), MainWindow(mainWindow) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Leave && MainWindow) {
            MainWindow->activateWindow();
            MainWindow->setFocus(Qt::OtherFocusReason);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> MainWindow;
};

}  // namespace

void MakeToolWindow(QWidget& window, const QString& caption) {
    window.setWindowTitle(caption);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    QFont font = window.font();
    font.setPointSize(8);
    window.setFont(font);
}

void ReturnFocusOnLeave(QWidget& grid, QWidget* mainWindow) {
    grid.installEventFilter(new FocusReturner(grid, mainWindow));
}

}  // namespace oskel::ui
