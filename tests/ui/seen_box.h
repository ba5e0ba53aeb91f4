#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace oskel::ui::testing {

// What a message box showed: its text, how it took it, and its icon.
struct SeenBox {
    QString Text;
    Qt::TextFormat Format = Qt::AutoText;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

// Runs show, which is to put up a message box, and closes the box it shows: one run modally
// (a dialog's question, whenever show's own waiting lets it come), or one opened without
// blocking (the calculator's messages).
inline SeenBox SeeBox(const std::function<void()>& show) {
    SeenBox seen;
    const auto close = [&seen](QMessageBox* box) {
        seen = {box->text(), box->textFormat(), box->icon()};
        box->done(0);
    };
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) close(box);
    });
    closer.start(10);
    show();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box != nullptr && box->isVisible()) close(box);
    }
    return seen;
}

}  // namespace oskel::ui::testing
