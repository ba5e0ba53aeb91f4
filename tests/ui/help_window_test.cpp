/*
 * Tests the help window, which each test gets fresh from init, with its Browser and Contents
 * children found by object name and dropped in cleanup. The tests open pages by key context and
 * check that unknown contexts fall back to the start page. They check that every contents entry
 * and every link leads to an existing qrc page, and that the tree and the browser follow each
 * other in both directions. They check zooming in and back again, the two text-zooming functions
 * on sample strings, and how a point under the mouse maps to a help context. The helpers in the
 * anonymous namespace read links, the heading's size and table padding from the document on view.
 */
#include "ui/help_window.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>
#include <QTextTable>
#include <QTreeWidget>

#include "engine/keyboard.h"
#include "ui/help_context.h"
#include "ui/help_pages.h"
#include "ui/t_frame2.h"
#include "ui/zoomed_help_text.h"

using oskel::ui::HelpWindow;
namespace HelpPages = oskel::ui::HelpPages;

namespace {

QString Label(std::string_view text) {
    // The length is passed explicitly, so a view without a terminating NUL is read whole, and
    // UTF-8 keeps labels such as ÷ intact.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every link target of the document on view, resolved against its page.
QList<QUrl> Links(const QTextBrowser& browser) {
    QList<QUrl> links;
    // Walks every block and every fragment, so a link in any paragraph or table cell is collected.
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // Anchors with no href are named targets, not links, and are skipped; a relative href
            // such as "programs.html#x" becomes an absolute URL through resolved().
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                links << browser.source().resolved(QUrl(format.anchorHref()));
        }
    }
    return links;
}

// The type size of the page's first line, its heading.
qreal HeadingPoints(const QTextBrowser& browser) {
    // QFont::pointSizeF gives -1 when a size is set in pixels, which the heading > 0 check in
    // FollowsTheZoom would catch.
    return browser.document()->begin().begin().fragment().charFormat().font().pointSizeF();
}

// The keyboard map's spacing: the first table of the page.
qreal TablePadding(const QTextBrowser& browser) {
    // Only direct children of the root frame are searched, so a table nested in another frame is
    // not seen.
    for (QTextFrame* frame : browser.document()->rootFrame()->childFrames())
        if (const auto* table = qobject_cast<QTextTable*>(frame)) return table->format().cellPadding();
    // -1 means no table was found, and it fails the padding > 0 check in FollowsTheZoom.
    return -1;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so zoom, size and history never carry
    // over from one test to the next.
    void init() {
        Window = std::make_unique<HelpWindow>();
        Browser = Window->findChild<QTextBrowser*>(QStringLiteral("Browser"));
        Contents = Window->findChild<QTreeWidget*>(QStringLiteral("Contents"));
        QVERIFY(Browser != nullptr);
        QVERIFY(Contents != nullptr);
    }

    // Destroying the window also destroys its children, which leaves Browser and Contents dangling
    // until the next init.
    void cleanup() { Window.reset(); }

    // The page of a key names all three of its labels, and the contents follow it.
    void EveryKeyContextOpensItsPage() {
        for (const oskel::KeyDescription& key : oskel::Keyboard()) {
            // A key's context is KeyContextBase plus its keycode; the same sum is checked in
            // ContextUnderTheMouse.
            Window->ShowContext(HelpWindow::KeyContextBase + key.Keycode);
            const QString text = Browser->toPlainText();
            const QString context = QStringLiteral("key %1").arg(key.Keycode);
            QVERIFY2(Window->CurrentPage() == HelpPages::KeyUrl(key.Keycode), qPrintable(context));
            QVERIFY2(text.contains(QStringLiteral("The %1 key").arg(Label(key.Face))), qPrintable(context));
            QVERIFY2(text.contains(Label(key.FLabel)), qPrintable(context));
            QVERIFY2(text.contains(Label(key.GLabel)), qPrintable(context));
            // A label written unescaped ("x<0") would cut the page short.
            QVERIFY2(text.contains(QStringLiteral("keycode %1").arg(key.Keycode)), qPrintable(context));
            QVERIFY2(Contents->currentItem() != nullptr &&
                         Contents->currentItem()->text(0).startsWith(Label(key.Face)),
                     qPrintable(context));
        }
        // ShowContext shows the window as well as loading the page.
        QVERIFY(Window->isVisible());
    }

    void ShowContentsShowsTheStartPage() {
        Window->ShowContext(HelpWindow::KeyContextBase + oskel::Keycode::Plus);
        Window->ShowContents();
        QCOMPARE(Window->CurrentPage(), HelpPages::ContentsUrl());
        QVERIFY(Browser->toPlainText().contains(QStringLiteral("OskelW help")));
        QCOMPARE(Contents->currentItem()->text(0), QStringLiteral("Contents"));
        QCOMPARE(Window->windowTitle(), QStringLiteral("OskelW help"));
        // The start page maps every key.
        const QList<QUrl> links = Links(*Browser);
        // A set collapses keys linked more than once and makes each lookup cheap.
        const QSet<QUrl> linked(links.begin(), links.end());
        for (const oskel::KeyDescription& key : oskel::Keyboard())
            QVERIFY2(linked.contains(HelpPages::KeyUrl(key.Keycode)), qPrintable(Label(key.Face)));
    }

    void UnknownContextFallsBackToContents_data() {
        QTest::addColumn<int>("context");
        QTest::newRow("no context") << 0;
        // 47 and 4211 are numbers that no key description uses as a keycode, and base-1 is just
        // below the range of key contexts.
        QTest::newRow("keycode without a key") << HelpWindow::KeyContextBase + 47;
        QTest::newRow("shifted keycode") << HelpWindow::KeyContextBase + 4211;
        QTest::newRow("below the keys") << HelpWindow::KeyContextBase - 1;
        QTest::newRow("negative") << -5;
    }

    void UnknownContextFallsBackToContents() {
        QFETCH(int, context);
        // A key page is opened first, so the fallback is seen as a change of page and not as the
        // page left over from construction.
        Window->ShowContext(HelpWindow::KeyContextBase + oskel::Keycode::Enter);
        Window->ShowContext(context);
        QCOMPARE(Window->CurrentPage(), HelpPages::ContentsUrl());
    }

    // Each page the table of contents offers opens with a title, and every link on every page
    // leads to a page that exists.
    void EveryPageAndLinkOpens() {
        QSet<QUrl> pages;
        for (QTreeWidgetItemIterator it(Contents); *it != nullptr; ++it) {
            // Tree items whose UserRole data is not a valid URL are left out of the set of pages.
            if (const QUrl page = (*it)->data(0, Qt::UserRole).toUrl(); page.isValid()) pages << page;
        }
        QSet<QUrl> links;
        for (const QUrl& page : pages) {
            Browser->setSource(page);
            QVERIFY2(!Browser->documentTitle().isEmpty(), qPrintable(page.toString()));
            // Fragments are removed, so a link to an anchor counts as a link to its page.
            for (const QUrl& link : Links(*Browser)) links << link.adjusted(QUrl::RemoveFragment);
        }
        for (const QUrl& link : links) {
            // Every link must stay within the qrc resources, so any link outside them fails here.
            QVERIFY2(link.scheme() == QStringLiteral("qrc"), qPrintable(link.toString()));
            QVERIFY2(pages.contains(link), qPrintable(link.toString()));
        }
    }

    // A page picked in the contents opens; a followed link moves the selection along.
    void ContentsAndBrowserStayTogether() {
        const auto items = Contents->findItems(QStringLiteral("Programs"), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // Selecting a tree item drives the browser; the setSource below drives the tree the other
        // way.
        Contents->setCurrentItem(items.front());
        QCOMPARE(Window->CurrentPage().fileName(), QStringLiteral("programs.html"));
        QVERIFY(Browser->toPlainText().contains(QStringLiteral("P/R")));

        Browser->setSource(HelpPages::KeyUrl(oskel::Keycode::Divide));
        QVERIFY(Contents->currentItem()->text(0).startsWith(QStringLiteral("÷")));
    }

    // The page's type and spacing, the contents and a size of the user's own follow the zoom,
    // and come back with it; the page stays, and the history holds no page twice.
    void FollowsTheZoom() {
        Window->ShowContext(HelpWindow::KeyContextBase + oskel::Keycode::Plus);
        Window->ShowContents();
        const qreal heading = HeadingPoints(*Browser);
        const qreal padding = TablePadding(*Browser);
        const qreal contents = Contents->font().pointSizeF();
        const int history = Browser->backwardHistoryCount();
        QVERIFY(heading > 0 && padding > 0 && contents > 0);
        // The window is resized before zooming, so the size scales from 600x400 to 1200x800 at 200
        // %.
        Window->resize(600, 400);

        Window->SetZoom(200);
        // QCOMPARE on qreal is fuzzy, so doubled sizes such as 10.5 → 21 compare exactly enough.
        QCOMPARE(HeadingPoints(*Browser), 2 * heading);
        QCOMPARE(TablePadding(*Browser), 2 * padding);
        QCOMPARE(Contents->font().pointSizeF(), 2 * contents);
        QCOMPARE(Window->size(), QSize(1200, 800));
        QCOMPARE(Window->CurrentPage(), HelpPages::ContentsUrl());
        // Scrolled halfway down, it stays halfway down.
        QScrollBar& bar = *Browser->verticalScrollBar();
        QVERIFY(bar.maximum() > 0);
        bar.setValue(bar.maximum() / 2);
        Window->SetZoom(300);
        // The tolerance is a twentieth of the range: with a maximum of 1000, a value of 500 may
        // drift to 450 or 550.
        QVERIFY2(std::abs(bar.value() - bar.maximum() / 2) <= bar.maximum() / 20,
                 qPrintable(QStringLiteral("%1 of %2").arg(bar.value()).arg(bar.maximum())));
        QVERIFY(Browser->toPlainText().contains(QStringLiteral("OskelW help")));

        Window->SetZoom(100);
        QCOMPARE(HeadingPoints(*Browser), heading);
        QCOMPARE(Window->size(), QSize(600, 400));
        // An unchanged count shows that re-zooming reloads the page without pushing it onto the
        // history, so backward() still reaches the Plus page.
        QCOMPARE(Browser->backwardHistoryCount(), history);
        Browser->backward();
        QCOMPARE(Window->CurrentPage(), HelpPages::KeyUrl(oskel::Keycode::Plus));
    }

    // The lengths of the style sheet and the tables' spacing; colours, names and widths in per
    // cent stay as they are.
    void ZoomedLengths_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("zoomed");
        QTest::newRow("points") << "body { font-size: 10.5pt; }" << 200 << "body { font-size: 21pt; }";
        // 4px at 125 % gives 5px; 1px gives 1.25, which is rounded back to 1 because pixel lengths
        // stay whole numbers.
        QTest::newRow("pixels stay whole") << "p { margin-top: 4px; border-width: 1px }" << 125
                                           << "p { margin-top: 5px; border-width: 1px }";
        // Points keep their fraction: 12.5pt × 3 = 37.5pt, while the colour stays as written.
        QTest::newRow("names and colours") << "h2 { color: #1d3d5c; font-size: 12.5pt }" << 300
                                           << "h2 { color: #1d3d5c; font-size: 37.5pt }";
        QTest::newRow("negative") << "p { margin-left: -4px }" << 150 << "p { margin-left: -6px }";
        QTest::newRow("at 100 %") << "p { font-size: 9pt }" << 100 << "p { font-size: 9pt }";
        // The spacing attributes scale (4 → 12, 3 → 9), but a width in per cent does not.
        QTest::newRow("table")
            << "<table class=\"keyboard\" cellspacing=\"4\" cellpadding=\"3\" width=\"100%\">" << 300
            << "<table class=\"keyboard\" cellspacing=\"12\" cellpadding=\"9\" width=\"100%\">";
        // Lengths in a page's visible text are left alone; only attributes are zoomed.
        QTest::newRow("text of a page")
            << "<p>cellpadding 4, 10pt</p>" << 200 << "<p>cellpadding 4, 10pt</p>";
    }
    void ZoomedLengths() {
        QFETCH(const QString, text);
        QFETCH(const int, percent);
        QFETCH(const QString, zoomed);
        // A row whose text starts with '<' is table markup, and any other row is style sheet text.
        const QString got = text.startsWith(u'<') ? oskel::ui::ZoomedTableSpacing(text, percent)
                                                  : oskel::ui::ZoomedStyleSheet(text, percent);
        QCOMPARE(got, zoomed);
    }

    // F1 asks for the context of what is under the mouse: a key, the display, or nothing.
    void ContextUnderTheMouse() {
        QWidget calculator;
        oskel::ui::TFrame2 keyboard(&calculator);
        QWidget display(&calculator);
        // These geometries give the keyboard and the display separate areas within the calculator
        // widget.
        keyboard.setGeometry(8, 72, 444, 209);
        display.setGeometry(64, 12, 309, 56);
        const auto contextAt = [&](const QWidget& widget, QPoint point) {
            // Points are mapped to global coordinates, because HelpContextAt takes a screen
            // position.
            return oskel::ui::HelpContextAt(keyboard, display, widget.mapToGlobal(point));
        };
        for (const oskel::KeyDescription& key : oskel::Keyboard()) {
            const QRect place = keyboard.KeyRect(key.Keycode);
            QCOMPARE(contextAt(keyboard, place.center()), HelpWindow::KeyContextBase + key.Keycode);
            // The top-left corner counts as well as the centre, so each key's whole rectangle,
            // edge included, belongs to that key.
            QCOMPARE(contextAt(keyboard, place.topLeft()), HelpWindow::KeyContextBase + key.Keycode);
        }
        // Any point in the display gives the context of keycode 11.
        QCOMPARE(contextAt(display, QPoint(150, 28)), HelpWindow::KeyContextBase + 11);
        QCOMPARE(contextAt(keyboard, QPoint(2, 2)), 0);    // the frame's edge, beside the keys
        QCOMPARE(contextAt(calculator, QPoint(3, 3)), 0);  // the rim
    }

private:
    // Owns the window; Browser and Contents only point at its children.
    std::unique_ptr<HelpWindow> Window;
    QTextBrowser* Browser = nullptr;
    QTreeWidget* Contents = nullptr;
};

// QTEST_MAIN makes the application object and runs each private slot; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
