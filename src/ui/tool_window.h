#pragma once

#include <QtCore/qnamespace.h>

class QString;
class QWidget;

namespace oskel::ui {

// The inspector windows' frame: a thin caption without close, minimise or maximise
// buttons (only the menu and Reinit hide them), above every other window.
inline constexpr Qt::WindowFlags ToolWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

// Gives window the inspector windows' frame; showing it leaves the keyboard with the
// calculator.
void MakeToolWindow(QWidget& window, const QString& caption);

// When the mouse leaves grid, mainWindow takes the keyboard focus back, so that keys typed
// next reach the calculator. Nothing happens while mainWindow is null.
void ReturnFocusOnLeave(QWidget& grid, QWidget* mainWindow);

}  // namespace oskel::ui
