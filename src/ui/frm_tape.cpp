#include "ui/frm_tape.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include "display/paper_tape.h"
#include "engine/calculator_face.h"
#include "ui/fonts.h"
#include "ui/plain_text.h"
#include "ui/qt_host.h"
#include "ui/zoom.h"

namespace oskel::ui {

namespace {

constexpr int FirstWidth = 230;
constexpr int FirstHeight = 260;

}  // namespace

TfrmTape::TfrmTape(CalculatorFace& calc, QtHost& host, QWidget* mainWindow)
    : ToolWindow(QStringLiteral("Tape"), mainWindow),
      Copy1(new QAction(QStringLiteral("Copy"), this)),
      SaveAs1(new QAction(QStringLiteral("Save as ..."), this)),
      Clear1(new QAction(QStringLiteral("Clear"), this)),
      Calc(calc),
      Host(host),
      PaperView(new QPlainTextEdit(this)) {
    QPlainTextEdit& paper = *PaperView;
    paper.setReadOnly(true);
    paper.setLineWrapMode(QPlainTextEdit::NoWrap);
    paper.setMaximumBlockCount(static_cast<int>(PaperTape::MostLines));
    paper.setFocusPolicy(Qt::NoFocus);
    paper.setContextMenuPolicy(Qt::ActionsContextMenu);
    paper.addActions({Copy1, SaveAs1, Clear1});
    ReturnFocusOnLeave(paper, mainWindow);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(PaperView);
    ZoomChanged();
    SetSizeAt100({FirstWidth, FirstHeight});

    connect(Copy1, &QAction::triggered, this, &TfrmTape::CopyText);
    connect(Clear1, &QAction::triggered, this, [this] { Calc.ClearTape(); });
    connect(&host, &QtHost::TapeLinePrinted, this, &TfrmTape::AddLine);
    connect(&host, &QtHost::TapeChanged, this, &TfrmTape::ShowWholeTape);
    ShowWholeTape();
}

// A line of the tape's width shows whole, the keys at its right end included.
void TfrmTape::ZoomChanged() {
    QPlainTextEdit& paper = *PaperView;
    paper.setFont(UiFixedFont(12 * ZoomScale(Zoom())));
    const QString line(static_cast<qsizetype>(PaperTape::Width), QLatin1Char('0'));
    const int margins = 2 * (paper.frameWidth() + qCeil(paper.document()->documentMargin()));
    paper.setMinimumWidth(paper.fontMetrics().horizontalAdvance(line) + margins +
                          paper.verticalScrollBar()->sizeHint().width());
}

void TfrmTape::ShowWholeTape() {
    // Lines read from the tape file are text from outside: they show, they never act.
    QStringList lines;
    for (const std::string& line : Calc.Tape().Lines()) lines << ShownText(line);
    PaperView->setPlainText(lines.join(QLatin1Char('\n')));
    PaperView->verticalScrollBar()->setValue(PaperView->verticalScrollBar()->maximum());
}

// The view drops its oldest line as the core's tape does once both hold their most lines.
void TfrmTape::AddLine(const QString& line) {
    if (Calc.Tape().Lines().size() == 1) return ShowWholeTape();  // no empty first line
    PaperView->appendPlainText(line);
}

QString TfrmTape::TextToCopy() const {
    const QTextCursor cursor = PaperView->textCursor();
    if (!cursor.hasSelection()) return QString::fromStdString(Calc.Tape().Text());
    // A selection ends its lines with the paragraph separator.
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void TfrmTape::CopyText() {
    Host.SetClipboardText(TextToCopy().toStdString());
}

}  // namespace oskel::ui
