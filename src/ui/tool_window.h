#pragma once

#include <QtCore/qnamespace.h>

#include <QMessageBox>

class QString;
class QTableView;
class QWidget;

namespace oskel::ui {

// The inspector windows' frame: a thin caption without close, minimise or maximise
// buttons (only the menu and Reinit hide them), above every other window.
inline constexpr Qt::WindowFlags ToolWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

// Gives window the inspector windows' caption and font; showing it leaves the keyboard
// with the calculator.
void MakeToolWindow(QWidget& window, const QString& caption);

// The inspector windows stay on top of every window: a dialog shown while they are open
// must be put above them, or it would open hidden behind one.
void KeepAboveToolWindows(QWidget& dialog);

// A modal message box above the inspector windows; the button that closed it.
QMessageBox::StandardButton ShowBoxAboveToolWindows(
    QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// A grid of fixed rows of rowHeight: no headers, no editing, no selection colour, no
// focus, and no horizontal scroll bar.
void SetUpGrid(QTableView& grid, int rowHeight);

// When the mouse leaves grid, mainWindow takes the keyboard focus back, so that keys typed
// next reach the calculator. Nothing happens while mainWindow is null.
void ReturnFocusOnLeave(QWidget& grid, QWidget* mainWindow);

}  // namespace oskel::ui
