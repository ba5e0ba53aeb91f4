/*
 * Serves pages to the text browser from two sources: pages built on request by HelpPages, and
 * everything else from the linked help resources. Before anything is shown, HTML and style sheets
 * are rescaled for the current zoom. SetZoom reloads the page shown, so loadResource runs again at
 * the new percent.
 */
#include "ui/help_browser.h"

#include <QScrollBar>
#include <cmath>

#include "ui/help_pages.h"
#include "ui/zoomed_help_text.h"

// The pages live in a static library, whose resources the linker drops unless something
// asks for them; Q_INIT_RESOURCE must be called outside any namespace.
static void InitHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace oskel::ui {

namespace {

QString Text(const QVariant& resource) {
    // A resource read from the resource file arrives as bytes and is decoded as UTF-8; other kinds
    // are already text.
    return resource.typeId() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                      : resource.toString();
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    InitHelpResources();
    setOpenLinks(true);
    setOpenExternalLinks(true);
}

void HelpBrowser::SetZoom(int percent) {
    if (percent == ZoomPercent) return;
    ZoomPercent = percent;
    // An empty source means no page has been opened yet, so there is nothing to reload.
    if (!source().isEmpty()) reload();
}

double HelpBrowser::ScrolledPart() const {
    const QScrollBar& bar = *verticalScrollBar();
    // A page that fits without scrolling has maximum 0 and counts as 0, which also avoids dividing
    // by zero.
    return bar.maximum() > 0 ? static_cast<double>(bar.value()) / bar.maximum() : 0.0;
}

void HelpBrowser::ScrollToPart(double part) {
    QScrollBar& bar = *verticalScrollBar();
    // Rounds to the nearest value: part 0.5 with maximum 301 gives 150.5, set as 151.
    bar.setValue(static_cast<int>(std::lround(part * bar.maximum())));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::HtmlResource) {
        // Generated pages always go through ZoomedTableSpacing, even at NormalZoom.
        if (auto page = HelpPages::GeneratedPage(name)) return ZoomedTableSpacing(*page, ZoomPercent);
    }
    QVariant resource = QTextBrowser::loadResource(type, name);
    // At normal zoom, or when the resource is missing, it is passed on unchanged.
    if (ZoomPercent == NormalZoom || resource.isNull()) return resource;
    if (type == QTextDocument::HtmlResource) return ZoomedTableSpacing(Text(resource), ZoomPercent);
    if (type == QTextDocument::StyleSheetResource) return ZoomedStyleSheet(Text(resource), ZoomPercent);
    return resource;
}

}  // namespace oskel::ui
