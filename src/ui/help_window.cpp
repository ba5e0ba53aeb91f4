/*
 * Shows the help as a window with a contents tree beside a HelpBrowser, under a toolbar for back,
 * forward and the contents page. The tree is filled once from the general topics and the keyboard
 * table; each entry keeps its page URL under PageRole. Pages are opened through Open, and every
 * change of the browser's source, links and history included, is reflected back into the tree by
 * SelectContentsItem with the tree's signals blocked, so a selection never reopens a page. SetZoom
 * rescales fonts, indentation, branch arrows, margins and panes together, keeps the scroll
 * position and lets ChosenSize keep the window's size per zoom.
 */
#include "ui/help_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QProxyStyle>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "engine/keyboard.h"
#include "ui/help_browser.h"
#include "ui/help_pages.h"
#include "ui/qt_text.h"

namespace oskel::ui {

// The contents' branch arrows at the zoom: the style draws them at one size.
class ZoomedBranchStyle : public QProxyStyle {
public:
    // Only stored here; drawPrimitive reads it the next time the tree paints its branches.
    void SetZoom(int percent) { ZoomPercent = percent; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Only the arrows of items with children are drawn here; every other primitive, branch
        // lines included, is left to the base style.
        if (element != PE_IndicatorBranch || !(option->state & State_Children))
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A triangle pointing at the entries: right while they are hidden, down once shown.
        const qreal half = Zoomed(5, ZoomPercent) / 2.0;
        const QPointF centre = QRectF(option->rect).center();
        // With half as h, the open arrow is h wide and 1.5h tall pointing down, the closed one
        // 1.5h wide and 2h tall pointing right, both moved onto the centre of the branch rect.
        QPolygonF arrow = option->state & State_Open
                              ? QPolygonF({{-half, -half / 2}, {half, -half / 2}, {0, half}})
                              : QPolygonF({{-half / 2, -half}, {half, 0}, {-half / 2, half}});
        // Saved and restored so the antialiasing, empty pen and brush don't carry into the rest of
        // the tree's painting.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        // The palette's text colour, so the arrows take the same colour as the entries' text.
        painter->setBrush(option->palette.color(QPalette::Text));
        painter->drawPolygon(arrow.translated(centre));
        painter->restore();
    }

private:
    int ZoomPercent = NormalZoom;
};

namespace {

// Row headers store no page, so their URL is invalid and the handlers below open nothing for them.
constexpr int PageRole = Qt::UserRole;
// Sizes at 100 %; the margins are scaled by ZoomedMargins in SetZoom.
constexpr QSize SizeAt100(980, 660);
constexpr int ContentsWidthAt100 = 240;
constexpr QMargins MarginsAt100(6, 4, 6, 6);

// The desktop's own font at zoom percent, in the unit it was given in.
QFont ZoomedFont(QFont font, int percent) {
    // pointSizeF is not positive when the font was given in pixels, so the point size is scaled as
    // a real number and a pixel size through Zoomed.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * ZoomScale(percent));
    } else {
        font.setPixelSize(Zoomed(font.pixelSize(), percent));
    }
    return font;
}

QMargins ZoomedMargins(QMargins margins, int percent) {
    return {Zoomed(margins.left(), percent), Zoomed(margins.top(), percent), Zoomed(margins.right(), percent),
            Zoomed(margins.bottom(), percent)};
}

// "√x   (f A, g x²)": the face first, as the keyboard shows it, then the shifted functions.
QString KeyEntry(const KeyDescription& key) {
    // Each shift's part is added only when its label is not empty: face "√x" with f label "A" and
    // no g label gives "√x   (f A)", and a key with neither gives its face alone.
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
    : QWidget(parent, Qt::Window),
      Contents(new QTreeWidget),
      BranchStyle(new ZoomedBranchStyle),
      Browser(new HelpBrowser),
      Panes(new QSplitter),
      Layout(new QVBoxLayout(this)) {
    setWindowTitle(QStringLiteral("OskelW help"));
    setObjectName(QStringLiteral("HelpWindow"));
    // The window starts at its 100 % size and ChosenSize records that as the size chosen at normal
    // zoom.
    resize(SizeAt100);
    ChosenSize.Note(*this, NormalZoom);

    // The style is parented to the tree so it is deleted with it.
    BranchStyle->setParent(Contents);
    Contents->setStyle(BranchStyle);
    Contents->setHeaderHidden(true);
    Contents->setObjectName(QStringLiteral("Contents"));
    Browser->setObjectName(QStringLiteral("Browser"));
    BuildContents();

    auto* back = NavigationButton(QStringLiteral("◀ Back"), this);
    auto* forward = NavigationButton(QStringLiteral("Forward ▶"), this);
    auto* home = NavigationButton(QStringLiteral("Contents"), this);
    // Disabled until the browser reports history through backwardAvailable and forwardAvailable.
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

    Panes->addWidget(Contents);
    Panes->addWidget(Browser);
    // Only the browser stretches, so when the window is resized the page takes the extra width and
    // the contents pane keeps its own.
    Panes->setStretchFactor(1, 1);
    // 240 for the contents and 980 − 240 = 740 for the page.
    Panes->setSizes({ContentsWidthAt100, SizeAt100.width() - ContentsWidthAt100});

    Layout->setContentsMargins(MarginsAt100);
    Layout->addLayout(toolbar);
    Layout->addWidget(Panes);

    // Activation (double click or Enter) opens the item's page; Open only reselects the item if
    // that page is already shown.
    connect(Contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (const QUrl page = item->data(0, PageRole).toUrl(); page.isValid()) Open(page);
    });
    // Moving through the tree by mouse or keys opens each page in turn, unless the browser already
    // shows it apart from its fragment.
    connect(Contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item == nullptr) return;
        const QUrl page = item->data(0, PageRole).toUrl();
        if (page.isValid() && !page.matches(Browser->source(), QUrl::RemoveFragment)) Open(page);
    });
    // Links followed inside a page and back and forward move the tree's selection along.
    connect(Browser, &QTextBrowser::sourceChanged, this, &HelpWindow::SelectContentsItem);

    Open(HelpPages::ContentsUrl());
}

void HelpWindow::ShowContents() {
    Open(HelpPages::ContentsUrl());
    Present();
}

// Context 1000 + k asks for key k; a context whose difference IsKeycode rejects, such as 5 (giving
// −995), shows the contents page.
void HelpWindow::ShowContext(int context) {
    const int keycode = context - KeyContextBase;
    Open(IsKeycode(keycode) ? HelpPages::KeyUrl(keycode) : HelpPages::ContentsUrl());
    Present();
}

QUrl HelpWindow::CurrentPage() const {
    return Browser->source();
}

void HelpWindow::SetZoom(int percent) {
    if (percent == ZoomPercent) return;
    // The size in use is recorded at the old zoom before anything is rescaled, so a size the user
    // gave is kept.
    ChosenSize.Note(*this, ZoomPercent);
    // The panes grow with the zoom, as the user dragged them or not.
    QList<int> panes = Panes->sizes();
    // Each pane is scaled by ZoomScale(new) / ZoomScale(old): if these were 1.25 and 1.0, a
    // 240-pixel pane would become 300.
    for (int& pane : panes)
        pane = static_cast<int>(std::lround(pane * ZoomScale(percent) / ZoomScale(ZoomPercent)));
    // Read before the new font and zoom reflow the page, to return to the same part afterwards.
    const double scrolled = Browser->ScrolledPart();
    ZoomPercent = percent;
    setFont(ZoomedFont(QApplication::font(this), percent));
    // Based on the style's own indentation, not the current one, so repeated zooms don't compound.
    Contents->setIndentation(Zoomed(Contents->style()->pixelMetric(QStyle::PM_TreeViewIndentation), percent));
    BranchStyle->SetZoom(percent);
    Layout->setContentsMargins(ZoomedMargins(MarginsAt100, percent));
    Browser->SetZoom(percent);
    Panes->setSizes(panes);
    // The least size the window may take is the zoom's: the toolbar's own layout is asked anew.
    Layout->invalidate();
    Layout->activate();
    ChosenSize.Show(*this, percent);
    Browser->ScrollToPart(scrolled);  // laid out at its new width by now
}

// The entries come in this order: the contents page, the general topics, then one header per
// keyboard row with that row's keys under it in table order; each key's Row has to lie below
// KeyboardRows.
void HelpWindow::BuildContents() {
    Contents->addTopLevelItem(Entry(QStringLiteral("Contents"), HelpPages::ContentsUrl()));
    for (const HelpPages::Topic& topic : HelpPages::GeneralTopics())
        Contents->addTopLevelItem(Entry(QString::fromUtf8(topic.Title), HelpPages::TopicUrl(topic)));

    std::array<QTreeWidgetItem*, KeyboardRows> rows{};
    for (int row = 0; row < KeyboardRows; ++row) {
        // Rows are counted from 1 in their titles.
        rows[row] = new QTreeWidgetItem(QStringList{QStringLiteral("Keys, row %1").arg(row + 1)});
        Contents->addTopLevelItem(rows[row]);
    }
    for (const KeyDescription& key : Keyboard())
        rows[key.Row]->addChild(Entry(KeyEntry(key), HelpPages::KeyUrl(key.Keycode)));
}

void HelpWindow::Open(const QUrl& page) {
    // A page that differs only in its fragment is not handed to the browser again; the tree is
    // just brought in line with it.
    if (page.matches(Browser->source(), QUrl::RemoveFragment)) {
        SelectContentsItem(page);
        return;
    }
    Browser->setSource(page);
}

void HelpWindow::SelectContentsItem(const QUrl& page) {
    // Walks every item depth first and selects the first whose page matches apart from the
    // fragment; the blocker keeps currentItemChanged from calling Open again.
    for (QTreeWidgetItemIterator it(Contents); *it != nullptr; ++it) {
        if (!(*it)->data(0, PageRole).toUrl().matches(page, QUrl::RemoveFragment)) continue;
        const QSignalBlocker quiet(Contents);
        Contents->setCurrentItem(*it);
        Contents->scrollToItem(*it);
        return;
    }
    // A page without an entry of its own leaves nothing selected.
    Contents->clearSelection();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // Closed is emitted after the base class has handled the event.
    QWidget::closeEvent(event);
    emit Closed();
}

// Shows a hidden window, brings one lying behind to the front and gives it the focus.
void HelpWindow::Present() {
    show();
    raise();
    activateWindow();
}

}  // namespace oskel::ui
