#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keyboard.h"
#include "ui/app_icon.h"
#include "ui/display_panel.h"
#include "ui/face_qt.h"
#include "ui/first_place_slot.h"
#include "ui/fonts.h"
#include "ui/frm_about.h"
#include "ui/frm_mem.h"
#include "ui/frm_prog_mem.h"
#include "ui/frm_registers.h"
#include "ui/frm_tape.h"
#include "ui/help_context.h"
#include "ui/help_window.h"
#include "ui/lcd_colours.h"
#include "ui/listing_dialogs.h"
#include "ui/main_menu.h"
#include "ui/menu_button.h"
#include "ui/pc_key_map.h"
#include "ui/program_file_dialogs.h"
#include "ui/t_frame2.h"
#include "ui/tray_icon.h"
#include "ui/window_layout.h"
#include "ui/window_magnet.h"
#include "ui/zoom.h"

namespace oskel::ui {

namespace {

const QSize WindowSize = ToQRect(FaceLayout::Window).size();
constexpr QPoint FirstPlace(349, 205);  // until the placement file has one
constexpr int RimWidth = static_cast<int>(FaceLayout::RimWidth);
constexpr int SnapDistance = 15;
const QRect DisplayPlace = ToQRect(FaceLayout::Display);
const QPoint KeyboardPlace = ToQRect(FaceLayout::Keyboard).topLeft();
const QPoint MenuButtonPlace = ToQRect(FaceLayout::MenuButton).topLeft();
const QString PlacementSection = QStringLiteral("frmMain");
constexpr std::string_view FullSpeedKey = "RunAtFullSpeed";

const QString QuitAnywayQuestion =
    QStringLiteral("The calculator's state could not be saved. Quit anyway and lose it?");

QList<QRect> ScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
    return areas;
}

// One side of the rim: a band between the outer and the inner edge, shaded across.
void PaintRimBand(QPainter& painter, const QPolygonF& band, QPointF from, QPointF to,
                  const FaceColours::RimSide& side) {
    QLinearGradient shade(from, to);
    shade.setColorAt(0, ToQColor(side.Outer));
    shade.setColorAt(0.45, ToQColor(side.Inner).lighter(112));
    shade.setColorAt(1, ToQColor(side.Inner));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPolygon(band);
}

// The maker's name, engraved into the body left of the display.
void PaintMaker(QPainter& painter, const QRect& area) {
    QFont font = UiFont(11, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    painter.setFont(font);
    const QString name = QStringLiteral("OSKEL");
    painter.setPen(ToQColor(FaceColours::EngravedLight));
    painter.drawText(area.translated(0, 1), Qt::AlignCenter, name);
    painter.setPen(ToQColor(FaceColours::MakerInk));
    painter.drawText(area, Qt::AlignCenter, name);
}

// A window's size with its frame. One never shown has no frame from the window manager yet:
// its caption is taken to be as tall as the style's and its border as wide.
QSize FrameSize(const QWidget& window) {
    if (window.windowHandle() != nullptr) return window.frameGeometry().size();
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return window.size() + QSize(2 * border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + border);
}

}  // namespace

TfrmMain::TfrmMain(const MainWindowSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      Panel2(new DisplayPanel(this)),
      Frame21(new TFrame2(this)),
      Panel1(new MenuButton(this)),
      PopupMenu1(new MainMenu(this)),
      Calc(MakeCalculator(AppHost)),
      Placements(settings.StateDirectory),
      FirstPlaceSlotNumber(settings.PlaceSlot) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Oskel Emulator"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Frame21->setObjectName(QStringLiteral("Frame21"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The size first: the stored places are those of windows of this size.
    WantedZoom = ZoomFromText(Placements.Value(PlacementSection, ZoomKey).value_or(std::string()));
    ApplyZoom(WantedZoom);
    StartZoom = ZoomPercent;
    // The keyboard stays with the window: keys typed anywhere reach the calculator.
    for (QWidget* child :
         {static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Frame21), static_cast<QWidget*>(Panel1)})
        child->setFocusPolicy(Qt::NoFocus);

    AppHost.SetMessageParent(this);
    Calc->SetSystemDecimalSeparator(settings.DecimalSeparator);
    if (!settings.StateDirectory.isEmpty()) Calc->SetStateDirectory(settings.StateDirectory.toStdString());
    Calc->FormCreate(settings.FirstArgument.toStdString());

    if (settings.TrayAvailable.value_or(QSystemTrayIcon::isSystemTrayAvailable())) {
        Tray = new TrayIcon(ApplicationIcon(), this);
        connect(Tray, &TrayIcon::RestoreRequested, this, &TfrmMain::Restore1Click);
        connect(Tray, &TrayIcon::ExitRequested, this, &TfrmMain::Exit1Click);
    }
    new WindowMagnet(*this, SnapDistance);
    ProgramFiles = std::make_unique<ProgramFileDialogs>(*Calc, this);
    Listings = std::make_unique<ListingDialogs>(*Calc, this);

    ConnectKeyboard();
    ConnectMenu();
    ConnectHost();
    ConnectZoom();
}

TfrmMain::~TfrmMain() = default;

// Hidden until their menu items are checked; they keep their places and snap to this window.
// Made on first need, off the way to the calculator's first paint: each shows the calculator
// as it is then, and its place and size are those it would have had if made at start.
void TfrmMain::CreateToolWindows() {
    if (frmMem != nullptr) return;
    frmMem = new TfrmMem(*Calc, AppHost, this);
    frmRegisters = new TfrmRegisters(*Calc, AppHost, this);
    frmProgMem = new TfrmProgMem(*Calc, AppHost, this);
    frmTape = new TfrmTape(*Calc, AppHost, this);
    connect(frmProgMem->ExportListing1, &QAction::triggered, this, &TfrmMain::Exportlisting1Click);
    connect(frmTape->SaveAs1, &QAction::triggered, this, [this] { Listings->SaveTapeAs1Click(); });
    for (const auto& [window, section, item] : ToolWindows()) {
        window->SetZoom(StartZoom);
        window->setObjectName(section);
        if (!Placements.Restore(*window, section)) Unplaced.append(window);
        new WindowMagnet(*window, SnapDistance, this);
    }
    if (isVisible()) PlaceNewToolWindows();  // as Start() does
    for (const ToolWindowEntry& entry : ToolWindows()) entry.Window->SetZoom(ZoomPercent);
}

// Windows without a stored place start beside the calculator instead of in a corner of the
// screen: the stack and the registers to its right, the program to its left, the tape below;
// where a side has no room, another side that has. Until first shown they follow the
// calculator, wherever it has been moved and whatever its zoom.
void TfrmMain::PlaceNewToolWindows() {
    constexpr int Gap = 8;
    const QRect main = frameGeometry();
    const QRect area = AreaHoldingMost(main, ScreenAreas());
    for (QWidget* window : std::as_const(Unplaced)) {
        if (window->isVisible()) continue;
        // A window of fixed size takes it now; the others have their own size.
        if (window->minimumSize() == window->maximumSize()) window->adjustSize();
        const QSize size = FrameSize(*window);
        QPoint wanted(main.right() + Gap, main.top());
        if (window == frmMem) wanted.ry() += FrameSize(*frmRegisters).height() + Gap;
        if (window == frmProgMem) wanted.setX(main.left() - Gap - size.width());
        if (window == frmTape) wanted = QPoint(main.left(), main.bottom() + Gap);
        const QRect frame(wanted, size);
        window->move(area.isEmpty() ? wanted : OffCalculator(frame, main, area).topLeft());
    }
}

QList<TfrmMain::ToolWindowEntry> TfrmMain::MadeToolWindows() {
    CreateToolWindows();
    return ToolWindows();
}

QList<TfrmMain::ToolWindowEntry> TfrmMain::ToolWindows() const {
    if (frmMem == nullptr) return {};
    return {{frmRegisters, QStringLiteral("frmRegisters"), PopupMenu1->ShowRegisters1},
            {frmMem, QStringLiteral("frmMem"), PopupMenu1->ShowMemory1},
            {frmProgMem, QStringLiteral("frmProgMem"), PopupMenu1->ShowProgrammemory1},
            {frmTape, QStringLiteral("frmTape"), PopupMenu1->ShowTape1}};
}

void TfrmMain::Start() {
    const QPoint firstPlace = FirstPlaceSlot::PlaceFor(FirstPlace, FirstPlaceSlotNumber);
    move(PlacementStore::OnScreenPosition(QRect(firstPlace, size()), ScreenAreas()));
    Placements.Restore(*this, PlacementSection);
    FitZoomToScreen();
    show();
    PlaceNewToolWindows();
    raise();
    activateWindow();
    if (Tray != nullptr) Tray->Show();
    Calc->FormShow();
    PopupMenu1->ShowRunning1->setChecked(Calc->State().ShowRunningMessage);
    PopupMenu1->ShowRunning1->setEnabled(true);
    const bool fullSpeed = Placements.Value(PlacementSection, FullSpeedKey) == "1";
    if (fullSpeed != Calc->State().RunAtFullSpeed) Calc->Runatfullspeed1Click();
    PopupMenu1->Runatfullspeed1->setChecked(Calc->State().RunAtFullSpeed);
    PopupMenu1->Loadprogram1->setVisible(true);
    PopupMenu1->Saveprogramas1->setVisible(true);
}

void TfrmMain::ConnectKeyboard() {
    connect(Frame21, &TFrame2::tb1Click, this, [this](int keycode) { Calc->Click(keycode); });
    connect(Frame21, &TFrame2::tb8Click, this, [this] { Calc->Click(Keycode::F); });
    connect(Frame21, &TFrame2::tb12Click, this, [this] { Calc->Click(Keycode::G); });
    connect(Panel1, &MenuButton::Pressed, this, &TfrmMain::Panel1MouseDown);
}

void TfrmMain::ConnectMenu() {
    const MainMenu& menu = *PopupMenu1;
    const std::pair<QAction*, void (TfrmMain::*)()> handlers[] = {
        {menu.Copytoclipboard1, &TfrmMain::Copytoclipboard1Click},
        {menu.Pastefromclipboard1, &TfrmMain::Pastefromclipboard1Click},
        {menu.Minimize1, &TfrmMain::Minimize1Click},
        {menu.Alwaysontop1, &TfrmMain::Alwaysontop1Click},
        {menu.ShowRegisters1, &TfrmMain::ShowRegisters1Click},
        {menu.ShowMemory1, &TfrmMain::ShowMemory1Click},
        {menu.ShowProgrammemory1, &TfrmMain::ShowProgrammemory1Click},
        {menu.ShowTape1, &TfrmMain::ShowTape1Click},
        {menu.Loadprogram1, &TfrmMain::Loadprogram1Click},
        {menu.Saveprogramas1, &TfrmMain::Saveprogramas1Click},
        {menu.Exportlisting1, &TfrmMain::Exportlisting1Click},
        {menu.Importlisting1, &TfrmMain::Importlisting1Click},
        {menu.ShowRunning1, &TfrmMain::ShowRunning1Click},
        {menu.Runatfullspeed1, &TfrmMain::Runatfullspeed1Click},
        {menu.Reinit1, &TfrmMain::Reinit1Click},
        {menu.RadixmarkComma1, &TfrmMain::RadixmarkComma1Click},
        {menu.RadixMarkDot1, &TfrmMain::RadixMarkDot1Click},
        {menu.About1, &TfrmMain::About1Click},
        {menu.OskelWhelp1, &TfrmMain::OskelWhelp1Click},
    };
    for (const auto& [action, handler] : handlers) connect(action, &QAction::triggered, this, handler);
    // The shortcuts (Ctrl+C, Ctrl+V) work while the menu is closed.
    addActions({menu.Copytoclipboard1, menu.Pastefromclipboard1});
}

void TfrmMain::ConnectHost() {
    connect(&AppHost, &QtHost::DisplayRefreshed, this, &TfrmMain::RefreshDisplay);
    connect(&AppHost, &QtHost::RadixMarkChecked, this, &TfrmMain::CheckRadixMark);
    connect(&AppHost, &QtHost::CloseRequested, this, &QWidget::close);
    connect(&AppHost, &QtHost::HideRequested, this, &TfrmMain::HideApplication);
    connect(&AppHost, &QtHost::InspectorWindowsHidden, this, [this] {
        for (const auto& [window, section, item] : ToolWindows()) {
            item->setChecked(false);
            window->hide();
        }
    });
}

void TfrmMain::ConnectZoom() {
    const MainMenu& menu = *PopupMenu1;
    for (QAction* item : menu.Zooms->actions())
        connect(item, &QAction::triggered, this, [this, item] { SetZoom(item->data().toInt()); });
    connect(menu.ZoomIn1, &QAction::triggered, this, [this] { SetZoom(SteppedZoom(ZoomPercent, 1)); });
    connect(menu.ZoomOut1, &QAction::triggered, this, [this] { SetZoom(SteppedZoom(ZoomPercent, -1)); });
    connect(menu.ZoomNormal1, &QAction::triggered, this, [this] { SetZoom(NormalZoom); });
    // The shortcuts work while the menu is closed.
    addActions({menu.ZoomIn1, menu.ZoomOut1, menu.ZoomNormal1});
}

void TfrmMain::SetZoom(int percent) {
    WantedZoom = SteppedZoom(percent, 0);
    (void)Placements.SaveValue(PlacementSection, ZoomKey, std::to_string(WantedZoom));
    FitZoomToScreen();
}

void TfrmMain::FitZoomToScreen() {
    const QRect before = frameGeometry();
    const QRect area = AreaHoldingMost(before, ScreenAreas());
    const QList<QWidget*> followers = FollowingWindows();
    QList<GroupWindow> windows;
    for (const QWidget* window : followers)
        windows.append({window->frameGeometry(), {}, window->isVisible()});
    ApplyZoom(area.isEmpty() ? WantedZoom : FittingZoom(WantedZoom, WindowSize, area));
    if (area.isEmpty()) return;
    for (qsizetype i = 0; i < followers.size(); ++i) windows[i].After = followers[i]->frameGeometry().size();
    const GroupPlaces places = ArrangedGroup(before, frameGeometry().size(), windows, area);
    move(places.Calculator.topLeft());
    // A window never placed opens beside the calculator when first shown.
    for (qsizetype i = 0; i < followers.size(); ++i)
        if (!Unplaced.contains(followers[i])) followers[i]->move(places.Windows[i].topLeft());
}

QList<QWidget*> TfrmMain::FollowingWindows() const {
    QList<QWidget*> windows;
    for (const ToolWindowEntry& entry : ToolWindows()) windows.append(entry.Window);
    if (HelpViewer != nullptr) windows.append(HelpViewer);
    return windows;
}

// Every part is laid out and painted anew at the zoom; nothing is a scaled picture.
void TfrmMain::ApplyZoom(int percent) {
    // The item chosen may be a zoom the screen does not allow: the one shown is checked.
    if (QAction* item = PopupMenu1->ZoomItem(percent)) item->setChecked(true);
    if (percent == ZoomPercent) return;
    ZoomPercent = percent;
    setFixedSize(Zoomed(WindowSize, percent));
    Panel2->SetZoom(percent);
    Panel2->move(Zoomed(DisplayPlace, percent).topLeft());
    Frame21->SetZoom(percent);
    Frame21->move(Zoomed(KeyboardPlace, percent));
    Panel1->SetZoom(percent);
    Panel1->move(Zoomed(MenuButtonPlace, percent));
    if (frmMem != nullptr)
        for (const ToolWindowEntry& entry : ToolWindows()) entry.Window->SetZoom(percent);
    if (frmAboutR != nullptr) frmAboutR->SetZoom(percent);
    if (HelpViewer != nullptr) HelpViewer->SetZoom(percent);
    update();
}

void TfrmMain::RefreshDisplay() {
    Panel2->ShowModel(Calc->Screen(),
                      Calc->RunInProgress() ? DisplayPanel::Announce::No : DisplayPanel::Announce::Yes);
    Frame21->ShowShiftPicture(Calc->State().FShift, Calc->State().GShift);
}

void TfrmMain::CheckRadixMark(char radixMark) {
    (radixMark == ',' ? PopupMenu1->RadixmarkComma1 : PopupMenu1->RadixMarkDot1)->setChecked(true);
}

// ---- Painting and moving ------------------------------------------------------------

void TfrmMain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted in the coordinates of 100 %, as shapes and text at the zoom's size.
    painter.scale(ZoomScale(ZoomPercent), ZoomScale(ZoomPercent));
    const QRectF outer(QPointF(0, 0), WindowSize);
    const QRectF inner = outer.adjusted(RimWidth, RimWidth, -RimWidth, -RimWidth);

    // The body: a light grey plate, a little lighter at the top.
    QLinearGradient body(inner.topLeft(), inner.bottomLeft());
    body.setColorAt(0, ToQColor(FaceColours::PlateTop));
    body.setColorAt(0.25, ToQColor(FaceColours::PlateUpper));
    body.setColorAt(1, ToQColor(FaceColours::PlateBottom));
    painter.fillRect(inner, body);

    // The rim: brushed metal, lit from the upper left, its four sides mitred at the corners.
    const QPointF o1 = outer.topLeft(), o2 = outer.topRight(), o3 = outer.bottomRight(),
                  o4 = outer.bottomLeft();
    const QPointF i1 = inner.topLeft(), i2 = inner.topRight(), i3 = inner.bottomRight(),
                  i4 = inner.bottomLeft();
    PaintRimBand(painter, QPolygonF({o1, o2, i2, i1}), o1, QPointF(o1.x(), i1.y()), FaceColours::RimTop);
    PaintRimBand(painter, QPolygonF({o1, i1, i4, o4}), o1, QPointF(i1.x(), o1.y()), FaceColours::RimLeft);
    PaintRimBand(painter, QPolygonF({o4, i4, i3, o3}), o4, QPointF(o4.x(), i4.y()), FaceColours::RimBottom);
    PaintRimBand(painter, QPolygonF({o2, o3, i3, i2}), o2, QPointF(i2.x(), o2.y()), FaceColours::RimRight);

    // A dark outline round the whole, and a fine groove where the rim meets the body.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ToQColor(FaceColours::Outline), 1));
    painter.drawRect(outer.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(ToQColor(FaceColours::Groove), 1));
    painter.drawRect(inner.adjusted(-0.5, -0.5, 0.5, 0.5));

    PaintMaker(painter,
               QRect(RimWidth, DisplayPlace.y(), DisplayPlace.x() - RimWidth, DisplayPlace.height()));

    // A lowered seat round the display, as the menu button has.
    const QRectF seat = QRectF(DisplayPlace).adjusted(-1.5, -1.5, 1.5, 1.5);
    painter.setPen(QPen(ToQColor(FaceColours::SeatShadow), 1));
    painter.drawLine(seat.topLeft(), seat.topRight());
    painter.drawLine(seat.topLeft(), seat.bottomLeft());
    painter.setPen(QPen(ToQColor(FaceColours::EngravedLight), 1));
    painter.drawLine(seat.bottomLeft(), seat.bottomRight());
    painter.drawLine(seat.topRight(), seat.bottomRight());
}

// A press on the rim, the body, the display or a digit drags the window (they pass the
// press on to here); the right button does nothing there.
void TfrmMain::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    event->accept();
    if (QWindow* window = windowHandle(); window != nullptr && window->startSystemMove()) return;
    // No system move loop (no window manager): follow the mouse ourselves.
    DragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TfrmMain::mouseMoveEvent(QMouseEvent* event) {
    if (!DragOffset) return QWidget::mouseMoveEvent(event);
    const QRect wanted(event->globalPosition().toPoint() - *DragOffset, frameGeometry().size());
    const QScreen* area = screen();
    move(area != nullptr ? WindowMagnet::SnappedToArea(wanted, area->availableGeometry(), SnapDistance)
                         : wanted.topLeft());
}

void TfrmMain::mouseReleaseEvent(QMouseEvent* event) {
    DragOffset.reset();
    QWidget::mouseReleaseEvent(event);
}

// ---- Keys -----------------------------------------------------------------------------

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        event->accept();
        PlaceHelpBeside();
        Help().ShowContext(HelpContextAt(*Frame21, *Panel2, QCursor::pos()));
        return;
    }
    // The usual keys for a context menu: the menu then opens with its first item chosen, so
    // that the arrow keys go on from there.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        event->accept();
        Panel1MouseDown();
        PopupMenu1->setActiveAction(PopupMenu1->actions().constFirst());
        return;
    }
    const std::optional<PcKeyPress> key = MapKeyEvent(*event);
    if (!key) return QWidget::keyPressEvent(event);
    event->accept();
    Calc->FormKeyDown(key->VirtualKey, key->ShiftDown);
}

// ---- Menu -----------------------------------------------------------------------------

void TfrmMain::Panel1MouseDown() {
    PopupMenu1->popup(mapToGlobal(Panel1->geometry().bottomLeft() + QPoint(0, 1)));
}

void TfrmMain::Copytoclipboard1Click() {
    Calc->Copytoclipboard1Click();
}

void TfrmMain::Pastefromclipboard1Click() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    Calc->PasteNumber(clipboard != nullptr ? clipboard->text().toStdString() : std::string());
}

void TfrmMain::Minimize1Click() {
    HideApplication();
}

void TfrmMain::Alwaysontop1Click() {
    const bool onTop = PopupMenu1->Alwaysontop1->isChecked();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (!Hidden) show();  // changing the flags hides a window
}

// The items are checkable: the check has already changed when they are triggered.
void TfrmMain::ShowRegisters1Click() {
    FollowCheck(MadeToolWindows()[0]);
}
void TfrmMain::ShowMemory1Click() {
    FollowCheck(MadeToolWindows()[1]);
}
void TfrmMain::ShowProgrammemory1Click() {
    FollowCheck(MadeToolWindows()[2]);
}

void TfrmMain::FollowCheck(const ToolWindowEntry& entry) {
    // Unchecking a window that a window manager minimised anyway would leave it lost.
    if (!entry.Item->isChecked() && entry.Window->isMinimized()) entry.Item->setChecked(true);
    if (!entry.Item->isChecked()) return entry.Window->hide();
    if (Unplaced.contains(entry.Window)) {
        PlaceNewToolWindows();
        Unplaced.removeOne(entry.Window);
    }
    entry.Window->showNormal();
    entry.Window->raise();
    // Its frame is known now: wholly on the screen.
    const QRect frame = entry.Window->frameGeometry();
    if (const QRect area = AreaHoldingMost(frameGeometry(), ScreenAreas());
        !area.isEmpty() && !area.contains(frame))
        entry.Window->move(OffCalculator(frame, frameGeometry(), area).topLeft());
}

void TfrmMain::ShowTape1Click() {
    FollowCheck(MadeToolWindows()[3]);
}

void TfrmMain::Loadprogram1Click() {
    ProgramFiles->Loadprogram1Click();
}
void TfrmMain::Saveprogramas1Click() {
    ProgramFiles->Saveprogramas1Click();
}

void TfrmMain::Exportlisting1Click() {
    Listings->Exportlisting1Click();
}
void TfrmMain::Importlisting1Click() {
    Listings->Importlisting1Click();
}

void TfrmMain::ShowRunning1Click() {
    Calc->ShowRunning1Click();
    PopupMenu1->ShowRunning1->setChecked(Calc->State().ShowRunningMessage);
}

// Kept at once, as the places are: a failure to write it is not worth a question.
void TfrmMain::Runatfullspeed1Click() {
    Calc->Runatfullspeed1Click();
    PopupMenu1->Runatfullspeed1->setChecked(Calc->State().RunAtFullSpeed);
    (void)Placements.SaveValue(PlacementSection, FullSpeedKey, Calc->State().RunAtFullSpeed ? "1" : "0");
}

void TfrmMain::Reinit1Click() {
    Calc->Reinit1Click();
}
void TfrmMain::RadixmarkComma1Click() {
    Calc->RadixmarkComma1Click();
}
void TfrmMain::RadixMarkDot1Click() {
    Calc->RadixMarkDot1Click();
}

void TfrmMain::About1Click() {
    AboutBox().exec();
    TakeKeyboardBack();
}

TfrmAboutR& TfrmMain::AboutBox() {
    if (frmAboutR == nullptr) {
        frmAboutR = new TfrmAboutR(this);
        frmAboutR->SetZoom(ZoomPercent);
    }
    return *frmAboutR;
}

void TfrmMain::OskelWhelp1Click() {
    PlaceHelpBeside();
    Help().ShowContents();
}

// The help opens beside the calculator, on the side with more room, narrowed to that room
// when it leaves enough for a page, and always on the calculator's screen.
void TfrmMain::PlaceHelpBeside() {
    HelpWindow& help = Help();
    if (help.isVisible()) return;
    constexpr int Gap = 8;
    const int narrowest = Zoomed(560, ZoomPercent);
    const QRect main = frameGeometry();
    const QRect area = AreaHoldingMost(main, ScreenAreas());
    if (area.isEmpty()) return;
    const QSize frame = FrameSize(help) - help.size();
    const QRect place = BesideCalculator(help.size() + frame, main, area, Gap, narrowest);
    if (place.size() - frame != help.size()) help.FitInto(place.size() - frame);
    help.move(place.topLeft());
}

HelpWindow& TfrmMain::Help() {
    if (HelpViewer == nullptr) {
        HelpViewer = new HelpWindow(this);
        HelpViewer->SetZoom(ZoomPercent);
        connect(HelpViewer, &HelpWindow::Closed, this, &TfrmMain::TakeKeyboardBack);
    }
    return *HelpViewer;
}

void TfrmMain::TakeKeyboardBack() {
    if (Hidden || !isVisible()) return;
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

// ---- Hiding, restoring, closing -------------------------------------------------------

// The inspector windows go with the calculator; their checks stay, to bring them back.
void TfrmMain::HideApplication() {
    Hidden = true;
    for (const ToolWindowEntry& entry : ToolWindows()) entry.Window->hide();
    // Without a notification area a hidden window could not be found again.
    if (Tray != nullptr) {
        hide();
    } else {
        showMinimized();
    }
    emit ApplicationHidden();
}

void TfrmMain::Restore1Click() {
    Hidden = false;
    showNormal();
    ShowCheckedToolWindows();
    raise();
    activateWindow();
}

void TfrmMain::ShowCheckedToolWindows() {
    for (const ToolWindowEntry& entry : ToolWindows())
        if (entry.Item->isChecked()) entry.Window->show();
}

// Minimised without a notification area, the calculator comes back through the task bar.
void TfrmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !Hidden || isMinimized() || !isVisible()) return;
    Hidden = false;
    ShowCheckedToolWindows();
}

void TfrmMain::Exit1Click() {
    close();
}

bool TfrmMain::MayClose() {
    // The calculator's own save reports its failure; losing the state is the user's choice.
    return Calc->FormCloseQuery() || AppHost.Ask(QuitAnywayQuestion);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (ClosedForGood) return event->accept();
    if (!MayClose()) return event->ignore();
    SavePlaces();
    event->accept();
    FinishClosing();
}

// The places are a convenience: a failure to write them is not worth a question.
void TfrmMain::SavePlaces() {
    std::vector<PlacementStore::Placed> windows{{this, PlacementSection}};
    for (const auto& [window, section, item] : ToolWindows()) windows.push_back({window, section});
    (void)Placements.Save(windows);
}

void TfrmMain::FinishClosing() {
    ClosedForGood = true;
    if (Tray != nullptr) Tray->Hide();
    emit Closed();
}

void TfrmMain::SaveForSessionEnd() {
    SaveStateForEmergency();
    SavePlaces();
}

void TfrmMain::SaveStateForEmergency() {
    AppHost.SetQuiet(true);
    (void)Calc->SaveOskel();  // a failure is reported on standard error
    AppHost.SetQuiet(false);
}

// No question and no waiting for a message or a pause to end: the session will not wait.
void TfrmMain::EndSession() {
    if (ClosedForGood) return;
    SaveForSessionEnd();
    hide();
    FinishClosing();
}

}  // namespace oskel::ui
