#pragma once

#include <QUrl>
#include <QWidget>

#include "ui/zoom.h"
#include "ui/zoomed_size.h"

class QBoxLayout;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace oskel::ui {

class HelpBrowser;
class ZoomedBranchStyle;

// The calculator's help, "OskelW help": a table of contents on the left (the general topics,
// then every key, row by row) and the page on the right.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // Help context of a key: this base plus its keycode.
    static constexpr int KeyContextBase = 1000;

    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window at the start page, which lists the topics and maps the keys.
    void ShowContents();
    // Shows the window at the topic of a help context (1000 + keycode for a key); any
    // context without a topic shows the start page.
    void ShowContext(int context);

    // The page on view.
    QUrl CurrentPage() const;

    // Shows the contents and the page at the calculator's zoom percent. The window's size is
    // in the calculator's units, its own or one the user gave it: the same at every zoom.
    void SetZoom(int percent);
    int Zoom() const { return ZoomPercent; }
    // Narrowed or lowered to the room beside the calculator: the size it had stays its own.
    void FitInto(QSize size) { ChosenSize.Fit(*this, size); }

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildContents();
    void Open(const QUrl& page);
    // Keeps the table of contents on the page the browser shows, also after a link was followed.
    void SelectContentsItem(const QUrl& page);
    void Present();

    QTreeWidget* Contents;
    ZoomedBranchStyle* BranchStyle;
    HelpBrowser* Browser;
    QSplitter* Panes;
    QBoxLayout* Layout;
    int ZoomPercent = NormalZoom;
    ZoomedSize ChosenSize;
};

}  // namespace oskel::ui
