#pragma once

#include <QMenu>

class QAction;
class QActionGroup;

namespace oskel::ui {

// The calculator's popup menu "PopupMenu1". Its items keep the calculator's names; the
// main window and the inspector windows connect to them.
class MainMenu : public QMenu {
public:
    explicit MainMenu(QWidget* parent = nullptr);

    QAction* const Copytoclipboard1;
    QAction* const Pastefromclipboard1;
    QAction* const Minimize1;
    QAction* const Alwaysontop1;  // hidden: nothing shows it
    QAction* const ShowRegisters1;
    QAction* const ShowMemory1;
    QAction* const ShowProgrammemory1;
    QAction* const ShowTape1;
    QAction* const Loadprogram1;
    QAction* const Saveprogramas1;
    QAction* const Exportlisting1;
    QAction* const Importlisting1;
    QAction* const ShowRunning1;
    QAction* const Runatfullspeed1;  // kept in the placement file
    QAction* const Reinit1;
    QActionGroup* const RadixMarks;
    QAction* const RadixmarkComma1;
    QAction* const RadixMarkDot1;
    // "Zoom": one checkable item per size of ZoomPercents, each with its percent as data,
    // then zooming in and out a step and back to 100 % (Ctrl+Plus, Ctrl+Minus, Ctrl+0).
    QMenu* const Zoom1;
    QActionGroup* const Zooms;
    QAction* const ZoomIn1;
    QAction* const ZoomOut1;
    QAction* const ZoomNormal1;
    // The item of a percent of ZoomPercents; nullptr for any other.
    QAction* ZoomItem(int percent) const;
    QMenu* const Help;
    QAction* const About1;
    QAction* const OskelWhelp1;
};

}  // namespace oskel::ui
