#pragma once

#include <QTextBrowser>

namespace oskel::ui {

// A text browser that also shows the help pages written at run time (the contents, the PC
// keyboard and the key pages); every other page and the style sheet come from the resources.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace oskel::ui
