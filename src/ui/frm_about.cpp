/*
 * Builds the About dialog: a rich-text note from resources, version labels, a Check button and OK.
 * Every control is recorded in Places with its 100 % rectangle, and SetZoom lays them all out from
 * those records. Check starts an asynchronous version query whose callback restores the button and
 * cursor and then shows the answer. Hiding the dialog cancels a query still waiting. Each showing
 * centres the dialog over the calculator's window, kept inside the screen's available area.
 */
#include "ui/frm_about.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <algorithm>

#include "app_info.h"
#include "ui/plain_text.h"
#include "ui/tool_window.h"
#include "ui/zoom.h"

// The note is linked in from a static library, which keeps its resources only when asked.
static void LoadAboutResources() {
    Q_INIT_RESOURCE(about);
}

namespace oskel::ui {

namespace {

// Rectangles in dialog pixels at 100 %; SetZoom scales them.
constexpr QRect NotePlace{16, 8, 281, 173};
constexpr int LabelLeft = 172;
constexpr int LabelWidth = 125;
constexpr int LabelHeight = 13;

// Message starts as this function, so failures appear as warning boxes kept above the tool
// windows.
void ShowFailureBox(QWidget* parent, const QString& text) {
    ShowBoxAboveToolWindows(parent, QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text,
                            QMessageBox::Ok);
}

QString AboutNote() {
    LoadAboutResources();
    QFile note(QStringLiteral(":/about/note.html"));
    // If the resource cannot be opened the note is empty, and the dialog still shows.
    return note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.readAll()) : QString();
}

}  // namespace

TfrmAboutR::TfrmAboutR(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Message(ShowFailureBox),
      RichEdit1(new QTextBrowser(this)),
      BitBtn1(new QPushButton(QStringLiteral("Check"), this)),
      BitBtn2(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("frmAboutR"));
    KeepAboveToolWindows(*this);
    setWindowTitle(QStringLiteral("About"));

    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    Place(RichEdit1, NotePlace);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    // With no focus the note cannot take Enter away from the default OK button.
    RichEdit1->setFocusPolicy(Qt::NoFocus);
    QPalette windowColoured = RichEdit1->palette();
    // The note's base takes the window colour, so it reads as part of the dialog rather than an
    // edit box.
    windowColoured.setColor(QPalette::Base, windowColoured.color(QPalette::Window));
    RichEdit1->setPalette(windowColoured);
    // Link clicks leave the note in place instead of loading the target into the browser.
    RichEdit1->setOpenLinks(false);
    RichEdit1->setHtml(AboutNote());

    AddLabel("Label1", QStringLiteral("Program version"), 188);
    AddLabel("lblVersion", QString::fromLatin1(ProgramVersion), 204);
    AddLabel("Label2", QStringLiteral("Current version available"), 260);
    // Kept in Label3 because ShowAnswer rewrites or clears it.
    Label3 = AddLabel("Label3", QStringLiteral("Not checked"), 276);

    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Place(BitBtn1, {192, 228, 75, 25});
    // Not auto-default, so Enter still goes to OK even when Check has focus.
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmAboutR::BitBtn1Click);

    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    Place(BitBtn2, {24, 264, 105, 25});
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BitBtn2->setDefault(true);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    // Called last, once Places holds every control, because SetZoom positions only recorded
    // controls.
    SetZoom(NormalZoom);
}

void TfrmAboutR::Place(QWidget* control, const QRect& place) {
    Places.emplace_back(control, place);
}

// The font is narrow enough for the labels' 125 pixels; a label is never lower than its text.
void TfrmAboutR::SetZoom(int percent) {
    if (percent == Zoom) return;
    Zoom = percent;
    setFont(ToolFont(percent));
    setFixedSize(Zoomed(QSize(311, 298), percent));
    // Measured after setFont, so it is the line height at the new zoom.
    const int line = QFontMetrics(font()).height();
    for (const auto& [control, place] : Places) {
        QRect zoomed = Zoomed(place, percent);
        // Only labels grow: with a 13-pixel label and a 16-pixel line, missing is 3, so the top
        // moves up 1 and the bottom down 2, and the text stays centred.
        if (const int missing = line - zoomed.height();
            missing > 0 && qobject_cast<QLabel*>(control) != nullptr)
            zoomed.adjust(0, -missing / 2, 0, missing - missing / 2);
        control->setGeometry(zoomed);
    }
}

QLabel* TfrmAboutR::AddLabel(const char* name, const QString& text, int top) {
    QLabel* label = NewPlainLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    Place(label, {LabelLeft, top, LabelWidth, LabelHeight});
    return label;
}

void TfrmAboutR::showEvent(QShowEvent* event) {
    // Placed before the base showEvent so the dialog appears at its final position.
    PlaceOverCalculator();
    QDialog::showEvent(event);
    BitBtn2->setFocus(Qt::OtherFocusReason);
}

// Placed by the window's inside, never by its frame: move() goes by the frame, which is known
// only from the second opening on and would put the box a caption's height lower then.
void TfrmAboutR::PlaceOverCalculator() {
    const QWidget* calculator = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* screen = calculator != nullptr ? calculator->screen() : this->screen();
    // Without a screen the dialog keeps whatever position it had.
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const QPoint centre = calculator != nullptr ? calculator->geometry().center() : available.center();
    QRect place(QPoint(), size());
    place.moveCenter(centre);
    // std::max keeps the upper bound at least the lower one when the screen is narrower than the
    // dialog. Otherwise std::clamp would get reversed bounds. With an available area from 0 to
    // 1919 and a width of 311, a left of 1745 is clamped to 1608.
    place.moveLeft(
        std::clamp(place.left(), available.left(), std::max(available.left(), available.right() - width())));
    place.moveTop(
        std::clamp(place.top(), available.top(), std::max(available.top(), available.bottom() - height())));
    setGeometry(place);
}

void TfrmAboutR::hideEvent(QHideEvent* event) {
    // Closed while the check waits: the check ends here, and its answer never shows.
    if (Check.Running()) {
        // CheckEnded is called here because the cancelled check's callback, which would otherwise
        // restore the button and cursor, does not show its answer.
        Check.Cancel();
        CheckEnded();
    }
    QDialog::hideEvent(event);
}

void TfrmAboutR::BitBtn1Click() {
    // A second click while a query runs is ignored, which keeps it to one query at a time.
    if (Check.Running()) return;
    BitBtn1->setEnabled(false);
    setCursor(Qt::WaitCursor);
    // The callback first restores the button and cursor, then shows the answer, so a message box
    // never appears over a wait cursor.
    Check.Start([this](const VersionAnswer& answer) {
        CheckEnded();
        ShowAnswer(answer);
    });
}

void TfrmAboutR::CheckEnded() {
    unsetCursor();
    BitBtn1->setEnabled(true);
}

void TfrmAboutR::ShowAnswer(const VersionAnswer& answer) {
    switch (answer.Result) {
        case VersionAnswer::Kind::Version:
            Label3->setText(ShownText(answer.Text));
            break;
        case VersionAnswer::Kind::Unreachable:
            // The label is cleared, so "Not checked" or an older version no longer stands as the
            // answer.
            Message(this, QStringLiteral("Connection to site impossible at this moment."));
            Label3->clear();
            break;
        case VersionAnswer::Kind::Malformed:
            // A malformed reply shows its text in a box, and Label3 keeps its previous text.
            Message(this, answer.Text);
            break;
    }
}

}  // namespace oskel::ui
