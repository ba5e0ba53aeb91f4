/*
 * Builds the help pages that are generated at run time rather than stored: the contents page with
 * a clickable keyboard map, the PC keyboard page, and one page per key. Each is an HTML string
 * that links to help.css and to the other pages by relative file names. GeneratedPage is the entry
 * point: it recognises a URL under qrc:/help/ and builds the matching page, or returns nullopt so
 * the caller loads the URL from resources instead. Key labels and help texts come from the
 * keyboard description, and the PC key table goes through MapPcKey, so it follows the mapping the
 * main window uses.
 */
#include "ui/help_pages.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>

#include "display/key_help_texts.h"
#include "engine/keyboard.h"
#include "engine/pc_keys.h"
#include "ui/qt_text.h"

namespace oskel::ui::HelpPages {

namespace {

// Every page URL sits in this folder, so the relative links inside the pages resolve against it.
constexpr auto Folder = "qrc:/help/";
constexpr auto PcKeyboardFile = "pc_keyboard.html";  // written at run time

// Order of the contents list; the PC keyboard entry leads to a generated page, the others to
// stored files.
constexpr std::array<Topic, 6> Topics = {{
    {"Getting started", "getting_started.html"},
    {"The keyboard", "keyboard.html"},
    {"The PC keyboard", PcKeyboardFile},
    {"Programs", "programs.html"},
    {"Menus and windows", "menus.html"},
    {"Files", "files.html"},
}};

// Every label from the key data is escaped, so a character such as < or & shows literally instead
// of being read as markup.
QString Text(std::string_view text) {
    return ToQString(text).toHtmlEscaped();
}

QUrl PageUrl(const QString& file) {
    return QUrl(QString::fromLatin1(Folder) + file);
}

// For example, keycode 23 gives "key-23.html"; KeycodeOf parses that form back.
QString KeyFile(int keycode) {
    return QStringLiteral("key-%1.html").arg(keycode);
}

// Only the title is escaped; the body is inserted as it stands, so callers must pass ready HTML.
QString Page(const QString& title, const QString& body) {
    return QStringLiteral(
               "<html><head><meta charset=\"utf-8\"><title>%1</title>"
               "<link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\"></head><body>%2</body></html>")
        .arg(title.toHtmlEscaped(), body);
}

// The three labels of a key as they sit on the keyboard: f above, the face, g below.
QString KeyCell(const KeyDescription& key) {
    // Only a key taller than one row gets the attribute; RowSpan 2 gives ' rowspan="2"'.
    const QString rowSpan = key.RowSpan > 1 ? QStringLiteral(" rowspan=\"%1\"").arg(key.RowSpan) : QString();
    // The multi-argument arg fills %1 to %5 in one pass, so a % inside a label is not taken for a
    // placeholder.
    return QStringLiteral(
               "<td class=\"key\" align=\"center\"%1><span class=\"flabel\">%2</span><br>"
               "<a class=\"face\" href=\"%3\">%4</a><br><span class=\"glabel\">%5</span></td>")
        .arg(rowSpan, Text(key.FLabel), KeyFile(key.Keycode), Text(key.Face), Text(key.GLabel));
}

QString KeyboardMap() {
    QString html =
        QStringLiteral("<table class=\"keyboard\" cellspacing=\"4\" cellpadding=\"3\" width=\"100%\">");
    for (int row = 0; row < KeyboardRows; ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < KeyboardColumns; ++column) {
            // KeyAt may return null for a grid position without a key; no cell is written there.
            const KeyDescription* key = KeyAt(row, column);
            // A key that spans rows is written once, in its top row.
            if (key != nullptr && key->Row == row) html += KeyCell(*key);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString ContentsPage() {
    QString topics;
    for (const Topic& topic : Topics)
        topics += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(topic.File, topic.Title);
    return Page(QStringLiteral("OskelW help"),
                QStringLiteral("<h1>OskelW help</h1>"
                               "<p>Oskel is a programmable scientific pocket calculator that works in "
                               "Reverse Polish Notation, on your desktop. These pages explain how to "
                               "work it.</p><h2>Topics</h2><ul>%1</ul>"
                               "<h2>The keys</h2><p>Click a key for its page. The gold label above a "
                               "key is its f function, the blue one below its g function. In the "
                               "calculator window, F1 opens the page of the key under the mouse.</p>%2")
                    .arg(topics, KeyboardMap()));
}

// One row of the PC keyboard table: the calculator key is looked up through the same mapping
// the main window uses, so the table cannot disagree with it.
struct PcKeyRow {
    // The PC key name shown in the table's first column.
    const char* PcKeys;
    // The key code handed to MapPcKey.
    int VirtualKey;
    // Whether Shift is held for this row's lookup.
    bool ShiftDown;
};

// The declared size must equal the number of rows listed.
constexpr std::array<PcKeyRow, 11> PcKeyRows = {{
    {"Enter, Return", VirtualKey::Return, false},
    {"Backspace", VirtualKey::Back, false},
    {"Down arrow", VirtualKey::Down, false},
    {"Up arrow", VirtualKey::Up, false},
    {"+ (also the = key and the numeric pad's +)", 187, false},
    {"− (main block and numeric pad)", 189, false},
    {"* (Shift+8 and the numeric pad's *)", VirtualKey::Digit8, true},
    {"/ (main block and numeric pad)", 191, false},
    {". and , (also the numeric pad's decimal key)", 190, false},
    {"C", 67, false},
    {"E", 69, false},
}};

// Returns an empty cell when the mapped keycode names no key on the keyboard.
QString CalculatorKeyOf(const PcKeyRow& row) {
    const PcKey mapped = MapPcKey(row.VirtualKey, row.ShiftDown);
    const KeyDescription* key = FindKey(mapped.Keycode);
    if (key == nullptr) return QString();
    // A g-shifted mapping shows the key's g label followed by its face, as "GLabel (g Face)";
    // otherwise just the face, linked to the key's page.
    const bool gShifted = mapped.Action == PcKeyAction::GShiftThenKey;
    return QStringLiteral("<a href=\"%1\">%2</a>%3")
        .arg(KeyFile(key->Keycode), Text(gShifted ? key->GLabel : key->Face),
             gShifted ? QStringLiteral(" (g ") + Text(key->Face) + QStringLiteral(")") : QString());
}

QString PcKeyboardPage() {
    QString rows =
        QStringLiteral("<tr><td>0 to 9 (main block and numeric pad)</td><td>the digit keys</td></tr>");
    for (const PcKeyRow& row : PcKeyRows)
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(QString::fromUtf8(row.PcKeys).toHtmlEscaped(), CalculatorKeyOf(row));
    rows += QStringLiteral("<tr><td>F1</td><td>this help, at the page of the key under the mouse</td></tr>");
    return Page(QStringLiteral("The PC keyboard"),
                QStringLiteral("<p class=\"nav\"><a href=\"index.html\">Contents</a></p>"
                               "<h1>The PC keyboard</h1>"
                               "<p>While the calculator window is active, these keys of the PC keyboard "
                               "press calculator keys. The numeric pad gives digits only with Num Lock "
                               "on. The shifted functions have no PC keys of their own: press f or g "
                               "with the mouse first, then the key.</p>"
                               "<table class=\"grid\" cellspacing=\"0\" cellpadding=\"5\">"
                               "<tr><th>PC key</th><th>calculator key</th></tr>%1</table>")
                    .arg(rows));
}

QString Section(const QString& heading, std::string_view text) {
    // An empty text gives no section at all, so a key without f or g help shows no heading for it.
    if (text.empty()) return QString();
    return QStringLiteral("<h2>%1</h2><p>%2</p>").arg(heading, Text(text));
}

// Previous and next key in keyboard order, so the key pages can be read one after another.
QString KeyNavigation(const KeyDescription& key) {
    const auto keys = Keyboard();
    // The index comes from pointer arithmetic, so key must be an element of the span Keyboard()
    // returns, not a copy of one.
    const auto index = &key - keys.data();
    QString html = QStringLiteral(
        "<p class=\"nav\"><a href=\"index.html\">Contents</a> · "
        "<a href=\"keyboard.html\">The keyboard</a>");
    // The first key gets no previous link and the last key no next link.
    if (index > 0)
        html += QStringLiteral(" · <a href=\"%1\">◀ %2</a>")
                    .arg(KeyFile(keys[index - 1].Keycode), Text(keys[index - 1].Face));
    if (index + 1 < static_cast<qsizetype>(keys.size()))
        html += QStringLiteral(" · <a href=\"%1\">%2 ▶</a>")
                    .arg(KeyFile(keys[index + 1].Keycode), Text(keys[index + 1].Face));
    return html + QStringLiteral("</p>");
}

QString KeyPage(const KeyDescription& key) {
    // With no help text, the page holds only the navigation, the key cell and the position line.
    const KeyHelpText* text = FindKeyHelpText(key.Keycode);
    const QString face = Text(key.Face);
    QString body = KeyNavigation(key);
    body += QStringLiteral("<h1>The %1 key</h1>").arg(face);
    body +=
        QStringLiteral("<table class=\"keyboard\" cellspacing=\"4\" cellpadding=\"4\"><tr>%1</tr></table>")
            .arg(KeyCell(key));
    body += QStringLiteral(
                "<p class=\"meta\">Row %1, column %2 · keycode %3 (the number a program line shows "
                "for it)</p>")
                .arg(key.Row + 1)
                .arg(key.Column + 1)
                .arg(key.Keycode);
    if (text != nullptr) {
        body += Section(face, text->Face);
        body += Section(QStringLiteral("f <span class=\"flabel\">%1</span>").arg(Text(key.FLabel)), text->F);
        body += Section(QStringLiteral("g <span class=\"glabel\">%1</span>").arg(Text(key.GLabel)), text->G);
    }
    // The title takes the raw face because Page escapes the title itself; the body uses the
    // already escaped face.
    return Page(QStringLiteral("The %1 key").arg(ToQString(key.Face)), body);
}

}  // namespace

// The span views the static table, so it stays valid for the program's whole run.
std::span<const Topic> GeneralTopics() {
    return Topics;
}

QUrl ContentsUrl() {
    return PageUrl(QStringLiteral("index.html"));
}

QUrl TopicUrl(const Topic& topic) {
    return PageUrl(QString::fromLatin1(topic.File));
}

QUrl KeyUrl(int keycode) {
    return PageUrl(KeyFile(keycode));
}

int KeycodeOf(const QUrl& url) {
    static const QRegularExpression keyPage(QStringLiteral("^/help/key-(\\d{1,2})\\.html$"));
    if (url.scheme() != QStringLiteral("qrc")) return -1;
    const auto match = keyPage.match(url.path());
    if (!match.hasMatch()) return -1;
    const int keycode = match.captured(1).toInt();
    // A number of the right form that is not a keycode is rejected as well.
    return IsKeycode(keycode) ? keycode : -1;
}

std::optional<QString> GeneratedPage(const QUrl& url) {
    // Comparing without the fragment means index.html#topic is generated too.
    if (url.matches(ContentsUrl(), QUrl::RemoveFragment)) return ContentsPage();
    if (url.matches(PageUrl(QString::fromLatin1(PcKeyboardFile)), QUrl::RemoveFragment))
        return PcKeyboardPage();
    // For any other URL KeycodeOf returns -1, and FindKey must answer that with null for the URL
    // to fall through to nullopt.
    if (const KeyDescription* key = FindKey(KeycodeOf(url))) return KeyPage(*key);
    return std::nullopt;
}

}  // namespace oskel::ui::HelpPages
