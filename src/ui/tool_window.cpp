#include "ui/tool_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/grid_cell_delegate.h"
#include "ui/plain_text.h"
#include "ui/x11_window_hints.h"
#include "ui/zoom.h"

namespace oskel::ui {

namespace {

class FocusReturner : public QObject {
public:
    FocusReturner(QWidget& grid, QWidget* mainWindow) : QObject(&grid), MainWindow(mainWindow) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Leave && MainWindow) {
            MainWindow->activateWindow();
            MainWindow->setFocus(Qt::OtherFocusReason);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> MainWindow;
};

}  // namespace

ToolWindow::ToolWindow(const QString& caption, QWidget* mainWindow)
    : QWidget(mainWindow,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(caption);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(ToolFont(NormalZoom));
    ZoomPercent = NormalZoom;
    setMinimumWidth(CaptionWidth(caption));
}

int CaptionWidth(const QString& caption) {
    // Window managers draw captions bold, in about the size of the desktop's own font (Qt's
    // title font is no guide: without a desktop theme it is 12 points).
    QFont titleFont = QGuiApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // A frame's buttons are squares about as high as the caption bar (the text's height and some
    // padding). Room for five: the icon, minimise, maximise and close of a window manager that
    // draws every button whatever we ask, and the gaps between them and the caption.
    constexpr int ButtonRoom = 5;
    const int buttonSide = metrics.height() + 6;
    return metrics.horizontalAdvance(caption) + ButtonRoom * buttonSide;
}

// Liberation Sans has Arial's narrow measures, which the grids' label columns were made for.
QFont ToolFont(int percent) {
    return UiFont(11 * ZoomScale(percent));
}

void ToolWindow::SetZoom(int percent) {
    if (percent == ZoomPercent) return;
    if (Resizable()) ChosenSize.Note(*this, ZoomPercent);
    ZoomPercent = percent;
    setFont(ToolFont(percent));
    ZoomChanged();
    if (Resizable()) ChosenSize.Show(*this, percent);
}

void ToolWindow::SetSizeAt100(QSize size) {
    resize(size);
    ChosenSize.Note(*this, NormalZoom);
    ChosenSize.Show(*this, ZoomPercent);
}

int ToolWindow::Zoomed(int length) const {
    return oskel::ui::Zoomed(length, ZoomPercent);
}

int ToolWindow::ZoomedRowHeight(int rowHeight) const {
    return std::max(Zoomed(rowHeight), QFontMetrics(font()).height());
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) event->ignore();
}

void ToolWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    RequestFrameWithoutButtons(*this);
}

void KeepAboveToolWindows(QWidget& dialog) {
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
}

QMessageBox::StandardButton ShowBoxAboveToolWindows(QWidget* parent, QMessageBox::Icon icon,
                                                    const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    KeepAboveToolWindows(box);
    ShowAsPlainText(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void OpenBoxAboveToolWindows(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    KeepAboveToolWindows(*box);
    ShowAsPlainText(*box);
    box->open();
}

void SetUpGrid(QTableView& grid, int rowHeight) {
    for (QHeaderView* header : {grid.horizontalHeader(), grid.verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    grid.setItemDelegate(new GridCellDelegate(&grid));
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setFocusPolicy(Qt::NoFocus);
    grid.setWordWrap(false);
    grid.setAutoScroll(false);  // dragging over a cell must not slide the columns sideways
}

void ReturnFocusOnLeave(QWidget& grid, QWidget* mainWindow) {
    grid.installEventFilter(new FocusReturner(grid, mainWindow));
}

}  // namespace oskel::ui
