#include "ui/main_menu.h"

#include <QActionGroup>

namespace oskel::ui {

namespace {

QAction* Checkable(QAction* action) {
    action->setCheckable(true);
    return action;
}

QAction* WithSeparatorBefore(QMenu& menu, const QString& text) {
    menu.addSeparator();
    return menu.addAction(text);
}

QMenu* SubmenuWithSeparatorBefore(QMenu& menu, const QString& title) {
    menu.addSeparator();
    return menu.addMenu(title);
}

}  // namespace

// The order of the initialisers is the order of the items.
MainMenu::MainMenu(QWidget* parent)
    : QMenu(parent),
      Copytoclipboard1(addAction(tr("Copy to clipboard"))),
      Pastefromclipboard1(addAction(tr("Paste from clipboard"))),
      Minimize1(WithSeparatorBefore(*this, tr("Minimize"))),
      Alwaysontop1(Checkable(addAction(tr("Always on top")))),
      ShowRegisters1(Checkable(WithSeparatorBefore(*this, tr("Show Registers")))),
      ShowMemory1(Checkable(addAction(tr("Show Memory")))),
      ShowProgrammemory1(Checkable(addAction(tr("Show Program memory")))),
      ShowTape1(Checkable(addAction(tr("Show Tape")))),
      Loadprogram1(WithSeparatorBefore(*this, tr("Load program ..."))),
      Saveprogramas1(addAction(tr("Save program as ..."))),
      Exportlisting1(addAction(tr("Export listing ..."))),
      Importlisting1(addAction(tr("Import listing ..."))),
      ShowRunning1(Checkable(addAction(tr("Show \"Running\" message")))),
      Runatfullspeed1(Checkable(addAction(tr("Run at full speed")))),
      Reinit1(WithSeparatorBefore(*this, tr("Reinit"))),
      RadixMarks(new QActionGroup(this)),
      RadixmarkComma1(Checkable(WithSeparatorBefore(*this, tr("Radixmark = Comma")))),
      RadixMarkDot1(Checkable(addAction(tr("RadixMark = Dot")))),
      Help(SubmenuWithSeparatorBefore(*this, tr("Help"))),
      About1(Help->addAction(tr("About"))),
      OskelWhelp1(Help->addAction(tr("OskelW help"))) {
    setObjectName(QStringLiteral("PopupMenu1"));
    Copytoclipboard1->setShortcut(QKeySequence::Copy);
    Pastefromclipboard1->setShortcut(QKeySequence::Paste);
    Alwaysontop1->setVisible(false);
    RadixMarks->setExclusive(true);
    RadixMarks->addAction(RadixmarkComma1);
    RadixMarks->addAction(RadixMarkDot1);
    RadixMarkDot1->setChecked(true);
}

}  // namespace oskel::ui
