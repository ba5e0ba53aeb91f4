#include "ui/frm_prog_mem.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/calculator_face.h"
#include "ui/plain_text.h"
#include "ui/program_table_model.h"
#include "ui/qt_host.h"
#include "ui/tool_window.h"

namespace oskel::ui {

namespace {

constexpr int FlagCount = 10;
constexpr int StepRowHeight = 17;
constexpr int StepColumnWidth = 40;
constexpr int FlagRowHeight = 18;
constexpr int FlagStripHeight = 23;
constexpr int FirstWidth = 190;
constexpr int FirstHeight = 320;
constexpr int FlagColumnWidth = 11;
constexpr int FlagCaptionWidth = 50;
constexpr int ProgramCaptionWidth = 55;
constexpr int ProgramNameWidth = 50;
constexpr int MnemonicColumnWidths[] = {70, 80};

}  // namespace

TfrmProgMem::TfrmProgMem(CalculatorFace& calc, QtHost& host, QWidget* mainWindow)
    : ToolWindow(QStringLiteral("Program memory"), mainWindow),
      Calc(calc),
      Host(host),
      StepModel(new ProgramTableModel(calc.ProgramWindow(), this)),
      StepGrid(new QTableView(this)),
      FlagStrip(new QTableWidget(1, FlagCount + 1, this)),
      ProgramName(NewPlainLabel(QString(), this)) {
    BuildStepGrid(mainWindow);
    BuildFlagStrip(mainWindow);

    auto* status = new QStatusBar(this);
    ProgramCaption = NewPlainLabel(QStringLiteral("Program"), status);
    status->addWidget(ProgramCaption);
    status->addWidget(ProgramName, 1);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(StepGrid, 1);
    box->addWidget(FlagStrip);
    box->addWidget(status);
    ZoomChanged();
    SetSizeAt100({FirstWidth, FirstHeight});

    connect(&host, &QtHost::ProgramRefreshed, this, &TfrmProgMem::UpdateMe);
    UpdateMe(true);
}

void TfrmProgMem::BuildStepGrid(QWidget* mainWindow) {
    QTableView& grid = *StepGrid;
    grid.setModel(StepModel);
    grid.setAccessibleName(QStringLiteral("Program steps"));
    SetUpGrid(grid, StepRowHeight);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid.horizontalHeader()->setStretchLastSection(true);  // the mnemonics take the window's width
    // Only a press by the user moves the pointer; resetting the model selects nothing.
    connect(&grid, &QTableView::pressed, this, [this](const QModelIndex& index) { SelectRow(index.row()); });
    CopyListing1 = new QAction(QStringLiteral("Copy listing"), &grid);
    PasteListing1 = new QAction(QStringLiteral("Paste listing"), &grid);
    ExportListing1 = new QAction(QStringLiteral("Export listing ..."), &grid);
    connect(CopyListing1, &QAction::triggered, this, &TfrmProgMem::CopyListing);
    connect(PasteListing1, &QAction::triggered, this, &TfrmProgMem::PasteListing);
    grid.addActions({CopyListing1, PasteListing1, ExportListing1});
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    ReturnFocusOnLeave(grid, mainWindow);
}

void TfrmProgMem::BuildFlagStrip(QWidget* mainWindow) {
    QTableWidget& strip = *FlagStrip;
    SetUpGrid(strip, FlagRowHeight);
    strip.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Flags set")));
    for (int column = 1; column <= FlagCount; ++column) {
        auto* cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignCenter);
        strip.setItem(0, column, cell);
    }
    // The strip's single row stands for the first step.
    connect(&strip, &QTableWidget::pressed, this, [this] { SelectRow(0); });
    ReturnFocusOnLeave(strip, mainWindow);
}

void TfrmProgMem::ZoomChanged() {
    StepGrid->verticalHeader()->setDefaultSectionSize(ZoomedRowHeight(StepRowHeight));
    for (int column = 1; const int width : MnemonicColumnWidths)
        StepGrid->setColumnWidth(column++, Zoomed(width));
    const int flagRow = ZoomedRowHeight(FlagRowHeight);
    FlagStrip->verticalHeader()->setDefaultSectionSize(flagRow);
    FlagStrip->setFixedHeight(flagRow + Zoomed(FlagStripHeight - FlagRowHeight));
    FlagStrip->setColumnWidth(0, Zoomed(FlagCaptionWidth));
    for (int column = 1; column <= FlagCount; ++column)
        FlagStrip->setColumnWidth(column, Zoomed(FlagColumnWidth));
    ProgramCaption->setFixedWidth(Zoomed(ProgramCaptionWidth));
    ProgramName->setMinimumWidth(Zoomed(ProgramNameWidth));
    FittedRows = -1;
    FitStepColumn();
}

void TfrmProgMem::SelectRow(int row) {
    // The right button opens the context menu and leaves the pointer alone.
    if (QGuiApplication::mouseButtons() == Qt::LeftButton) Calc.grdProgSelectCell(row);
}

void TfrmProgMem::UpdateMe(bool full) {
    // A running program refreshes the window on every step: hidden, it only notes that.
    if (!isVisible()) {
        Stale = true;
        return;
    }
    Stale = false;
    StepModel->Refresh(full);
    FitStepColumn();
    const ProgramView& view = Calc.ProgramWindow();
    for (int flag = 0; flag < FlagCount; ++flag)
        FlagStrip->item(0, flag + 1)->setText(QString::fromStdString(view.FlagCell(flag)));
    ProgramName->setText(ShownText(view.ProgramName()));
    if (const int row = view.CurrentRow(); row >= 0) {
        // After new rows the scroll bar learns its range only with the next layout: until then
        // it would clamp the scroll, as it did when the window opened on a step out of view.
        if (full) StepGrid->doItemsLayout();
        StepGrid->scrollTo(StepModel->index(row, 0), QAbstractItemView::EnsureVisible);
    }
}

// Step numbers from 1000 on are wider than the step column's 40 pixels. The widest is the
// last row's, so the column is fitted again only when the count of rows changes, not on
// each step of a run.
void TfrmProgMem::FitStepColumn() {
    const int rows = StepModel->rowCount();
    if (rows == FittedRows) return;
    FittedRows = rows;
    const QString widest = rows > 0 ? StepModel->index(rows - 1, 0).data().toString() : QString();
    const int needed = StepGrid->fontMetrics().horizontalAdvance(widest) + 6;
    StepGrid->setColumnWidth(0, std::max(Zoomed(StepColumnWidth), needed));
    // Every column shows whole, however narrow the user makes the window.
    // (the last column stretches: its own width is the one it needs).
    int columns = StepGrid->columnWidth(0) + StepGrid->verticalScrollBar()->sizeHint().width() +
                  2 * StepGrid->frameWidth();
    for (const int width : MnemonicColumnWidths) columns += Zoomed(width);
    StepGrid->setMinimumWidth(columns);
    int flags = 2 * FlagStrip->frameWidth();
    for (int column = 0; column <= FlagCount; ++column) flags += FlagStrip->columnWidth(column);
    FlagStrip->setMinimumWidth(flags);
}

QString TfrmProgMem::ProgramNameShown() const {
    return ProgramName->text();
}

void TfrmProgMem::CopyListing() {
    Host.SetClipboardText(Calc.ProgramWindow().Listing());
}

void TfrmProgMem::PasteListing() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    Calc.PasteListing(clipboard != nullptr ? clipboard->text().toStdString() : std::string());
}

void TfrmProgMem::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    if (Stale) UpdateMe(true);
}

}  // namespace oskel::ui
