/*
 * Builds the calculator's popup menu, creating every item in the member initialisers. Members are
 * initialised in the order the class declares them, which is the order of the items. Two exclusive
 * action groups hold the checkable choices: the radix marks, and one zoom item per entry of
 * ZoomPercents, each carrying its percent as data. ZoomItem looks an item up by that data.
 */
#include "ui/main_menu.h"

#include <QActionGroup>

#include "ui/zoom.h"

namespace oskel::ui {

namespace {

// Returns the action it is given, so that it can wrap an addAction call inside an initialiser.
QAction* Checkable(QAction* action) {
    action->setCheckable(true);
    return action;
}

// Puts the separator first, so the item it returns starts a new section.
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
      Zoom1(addMenu(tr("Zoom"))),
      Zooms(new QActionGroup(this)),
      ZoomIn1(new QAction(tr("Zoom in"), this)),
      ZoomOut1(new QAction(tr("Zoom out"), this)),
      ZoomNormal1(new QAction(tr("Actual size"), this)),
      Help(SubmenuWithSeparatorBefore(*this, tr("Help"))),
      About1(Help->addAction(tr("About"))),
      OskelWhelp1(Help->addAction(tr("OskelW help"))) {
    setObjectName(QStringLiteral("PopupMenu1"));
    Copytoclipboard1->setShortcut(QKeySequence::Copy);
    Pastefromclipboard1->setShortcut(QKeySequence::Paste);
    // The item exists and is connected, but stays hidden.
    Alwaysontop1->setVisible(false);
    RadixMarks->setExclusive(true);
    RadixMarks->addAction(RadixmarkComma1);
    RadixMarks->addAction(RadixMarkDot1);
    // Dot is the starting mark. The main window checks the calculator's mark later through
    // CheckRadixMark.
    RadixMarkDot1->setChecked(true);
    for (const int percent : ZoomPercents) {
        // A percent of 150, for example, gives the text "150 %" and the data 150.
        QAction* item = Checkable(Zoom1->addAction(QStringLiteral("%1 %").arg(percent)));
        item->setData(percent);
        Zooms->addAction(item);
    }
    Zooms->setExclusive(true);
    // The menu opens with the normal size checked.
    ZoomItem(NormalZoom)->setChecked(true);
    Zoom1->addSeparator();
    // These three actions are owned by the menu and shown after the sizes. The main window adds
    // the same actions to itself, so their shortcuts work while the menu is closed.
    Zoom1->addActions({ZoomIn1, ZoomOut1, ZoomNormal1});
    // Ctrl+= too: on most keyboards "+" is a shifted "=".
    ZoomIn1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ZoomOut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ZoomNormal1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
}

// Searches the group's items and returns the first whose data equals the percent. ApplyZoom leaves
// the check unchanged when this returns nullptr.
QAction* MainMenu::ZoomItem(int percent) const {
    for (QAction* item : Zooms->actions())
        if (item->data().toInt() == percent) return item;
    return nullptr;
}

}  // namespace oskel::ui
