#pragma once

#include <QTextBrowser>

#include "ui/zoom.h"

namespace oskel::ui {

// A text browser that also shows the help pages written at run time (the contents, the PC
// keyboard and the key pages); every other page and the style sheet come from the resources.
// The pages show at the calculator's zoom: their type, margins and table spacing grow with it.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // Shows the page anew at zoom percent.
    void SetZoom(int percent);
    int Zoom() const { return ZoomPercent; }

    // How far down the page is scrolled, from 0 (its top) to 1 (its end), and scrolling there.
    double ScrolledPart() const;
    void ScrollToPart(double part);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    int ZoomPercent = NormalZoom;
};

}  // namespace oskel::ui
