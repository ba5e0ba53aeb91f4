#include "ui/help_browser.h"

#include "ui/help_pages.h"

// The pages live in a static library, whose resources the linker drops unless something
// asks for them; Q_INIT_RESOURCE must be called outside any namespace.
static void InitHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace oskel::ui {

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    InitHelpResources();
    setOpenLinks(true);
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::HtmlResource) {
        if (auto page = HelpPages::GeneratedPage(name)) return *page;
    }
    return QTextBrowser::loadResource(type, name);
}

}  // namespace oskel::ui
