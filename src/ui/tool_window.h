#pragma once

#include <QtCore/qnamespace.h>

#include <QMessageBox>
#include <QWidget>

#include "ui/zoomed_size.h"

class QString;
class QTableView;

namespace oskel::ui {

// An inspector window: a thin caption without close, minimise or maximise buttons, above
// every other window, in the grids' font; showing it leaves the keyboard with the calculator.
class ToolWindow : public QWidget {
public:
    // Shows the window's text, rows and columns at the calculator's zoom percent. A window
    // the user sizes takes its size in the calculator's units: the same at every zoom.
    void SetZoom(int percent);
    int Zoom() const { return ZoomPercent; }

protected:
    ToolWindow(const QString& caption, QWidget* mainWindow);

    // Lays the window out again for the zoom and font just set.
    virtual void ZoomChanged() {}
    // The size of a window the user sizes, in pixels at 100 %; shown at the zoom.
    void SetSizeAt100(QSize size);
    // A length of 100 % at the window's zoom.
    int Zoomed(int length) const;
    // A row of rowHeight pixels at 100 %, zoomed, and never lower than a line of the font.
    int ZoomedRowHeight(int rowHeight) const;

    // Only the menu and Reinit hide the window: a close button that a window manager adds
    // anyway does nothing.
    void closeEvent(QCloseEvent* event) override;
    // The frame is asked for anew each time: a window manager reads it when the window maps.
    void showEvent(QShowEvent* event) override;

private:
    bool Resizable() const { return minimumSize() != maximumSize(); }

    int ZoomPercent = 0;
    ZoomedSize ChosenSize;  // of a window the user sizes
};

// The font of the inspector windows and the About box at zoom percent: 11 pixels at 100 %.
QFont ToolFont(int percent);
// The least width of a window whose frame is to show caption whole: the caption in the
// window manager's font and room for the frame's buttons. The windows are at least this wide.
int CaptionWidth(const QString& caption);

// The inspector windows stay on top of every window: a dialog shown while they are open
// must be put above them, or it would open hidden behind one.
void KeepAboveToolWindows(QWidget& dialog);

// A modal message box above the inspector windows; the button that closed it.
QMessageBox::StandardButton ShowBoxAboveToolWindows(
    QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The same box with an OK button, opened without waiting for it: it deletes itself once closed,
// and keeps input from its parent window until then.
void OpenBoxAboveToolWindows(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text);

// A grid of fixed rows of rowHeight: no headers, no editing, no selection colour, no
// focus, and no horizontal scroll bar.
void SetUpGrid(QTableView& grid, int rowHeight);

// When the mouse leaves grid, mainWindow takes the keyboard focus back, so that keys typed
// next reach the calculator. Nothing happens while mainWindow is null.
void ReturnFocusOnLeave(QWidget& grid, QWidget* mainWindow);

}  // namespace oskel::ui
