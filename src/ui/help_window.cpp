#include "ui/help_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/keyboard.h"
#include "ui/help_browser.h"
#include "ui/help_pages.h"
#include "ui/qt_text.h"

namespace oskel::ui {

namespace {

constexpr int PageRole = Qt::UserRole;

// "√x   (f A, g x²)": the face first, as the keyboard shows it, then the shifted functions.
QString KeyEntry(const KeyDescription& key) {
    QStringList shifted;
    if (!key.FLabel.empty()) shifted << QStringLiteral("f ") + ToQString(key.FLabel);
    if (!key.GLabel.empty()) shifted << QStringLiteral("g ") + ToQString(key.GLabel);
    const QString face = ToQString(key.Face);
    return shifted.isEmpty() ? face
                             : face + QStringLiteral("   (") + shifted.join(QStringLiteral(", ")) + u')';
}

QTreeWidgetItem* Entry(const QString& title, const QUrl& page) {
    auto* item = new QTreeWidgetItem(QStringList{title});
    item->setData(0, PageRole, page);
    return item;
}

QToolButton* NavigationButton(const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), Contents(new QTreeWidget), Browser(new HelpBrowser) {
    setWindowTitle(QStringLiteral("OskelW help"));
    setObjectName(QStringLiteral("HelpWindow"));
    resize(980, 660);

    Contents->setHeaderHidden(true);
    Contents->setObjectName(QStringLiteral("Contents"));
    Browser->setObjectName(QStringLiteral("Browser"));
    BuildContents();

    auto* back = NavigationButton(QStringLiteral("◀ Back"), this);
    auto* forward = NavigationButton(QStringLiteral("Forward ▶"), this);
    auto* home = NavigationButton(QStringLiteral("Contents"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, [this] { Open(HelpPages::ContentsUrl()); });
    connect(Browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);

    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(back);
    toolbar->addWidget(forward);
    toolbar->addWidget(home);
    toolbar->addStretch();

    auto* splitter = new QSplitter;
    splitter->addWidget(Contents);
    splitter->addWidget(Browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 740});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addLayout(toolbar);
    layout->addWidget(splitter);

    connect(Contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (const QUrl page = item->data(0, PageRole).toUrl(); page.isValid()) Open(page);
    });
    connect(Contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item == nullptr) return;
        const QUrl page = item->data(0, PageRole).toUrl();
        if (page.isValid() && !page.matches(Browser->source(), QUrl::RemoveFragment)) Open(page);
    });
    connect(Browser, &QTextBrowser::sourceChanged, this, &HelpWindow::SelectContentsItem);

    Open(HelpPages::ContentsUrl());
}

void HelpWindow::ShowContents() {
    Open(HelpPages::ContentsUrl());
    Present();
}

void HelpWindow::ShowContext(int context) {
    const int keycode = context - KeyContextBase;
    Open(IsKeycode(keycode) ? HelpPages::KeyUrl(keycode) : HelpPages::ContentsUrl());
    Present();
}

QUrl HelpWindow::CurrentPage() const {
    return Browser->source();
}

void HelpWindow::BuildContents() {
    Contents->addTopLevelItem(Entry(QStringLiteral("Contents"), HelpPages::ContentsUrl()));
    for (const HelpPages::Topic& topic : HelpPages::GeneralTopics())
        Contents->addTopLevelItem(Entry(QString::fromUtf8(topic.Title), HelpPages::TopicUrl(topic)));

    std::array<QTreeWidgetItem*, KeyboardRows> rows{};
    for (int row = 0; row < KeyboardRows; ++row) {
        rows[row] = new QTreeWidgetItem(QStringList{QStringLiteral("Keys, row %1").arg(row + 1)});
        Contents->addTopLevelItem(rows[row]);
    }
    for (const KeyDescription& key : Keyboard())
        rows[key.Row]->addChild(Entry(KeyEntry(key), HelpPages::KeyUrl(key.Keycode)));
}

void HelpWindow::Open(const QUrl& page) {
    if (page.matches(Browser->source(), QUrl::RemoveFragment)) {
        SelectContentsItem(page);
        return;
    }
    Browser->setSource(page);
}

void HelpWindow::SelectContentsItem(const QUrl& page) {
    for (QTreeWidgetItemIterator it(Contents); *it != nullptr; ++it) {
        if (!(*it)->data(0, PageRole).toUrl().matches(page, QUrl::RemoveFragment)) continue;
        const QSignalBlocker quiet(Contents);
        Contents->setCurrentItem(*it);
        Contents->scrollToItem(*it);
        return;
    }
    Contents->clearSelection();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit Closed();
}

void HelpWindow::Present() {
    show();
    raise();
    activateWindow();
}

}  // namespace oskel::ui
