#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>
#include <optional>

#include "engine/calculator_face.h"
#include "ui/placement_store.h"
#include "ui/qt_host.h"
#include "ui/zoom.h"

namespace oskel::ui {

class DisplayPanel;
class HelpWindow;
class MainMenu;
class MenuButton;
class ProgramFileDialogs;
class TFrame2;
class TfrmAboutR;
class TfrmMem;
class TfrmProgMem;
class TfrmRegisters;
class TfrmTape;
class ToolWindow;
class ListingDialogs;
class TrayIcon;

// How the main window is set up before it is shown.
struct MainWindowSettings {
    QString StateDirectory;  // Oskel0.ini and Oskel.ini; empty keeps no files
    QString FirstArgument;   // "/s": the ON key hides the calculator instead of closing it
    char DecimalSeparator = '.';
    // Whether a notification area exists; unset asks the system (tests choose).
    std::optional<bool> TrayAvailable;
    // Where the calculator opens without a stored place: FirstPlaceSlot::Number().
    int PlaceSlot = 0;
};

// The calculator's window: a borderless body with a metal rim, the display, the keyboard
// and the menu button. It owns the calculator and hands it every key and menu command.
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(const MainWindowSettings& settings, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Shows the window where it last was and starts the calculator (its state file).
    void Start();

    CalculatorFace& GetCalc() { return *Calc; }
    const CalculatorFace& GetCalc() const { return *Calc; }
    QtHost& GetHost() { return AppHost; }
    // False when there is no notification area: hiding then minimises the window.
    bool TrayInUse() const { return Tray != nullptr; }
    bool HiddenToTray() const { return Hidden; }
    // The inspector windows, made when first asked for or shown (nothing of them shows at
    // start), and the About box.
    TfrmMem& MemoryWindow() {
        CreateToolWindows();
        return *frmMem;
    }
    TfrmRegisters& RegistersWindow() {
        CreateToolWindows();
        return *frmRegisters;
    }
    TfrmProgMem& ProgramWindow() {
        CreateToolWindows();
        return *frmProgMem;
    }
    TfrmTape& TapeWindow() {
        CreateToolWindows();
        return *frmTape;
    }
    ListingDialogs& ListingFiles() const { return *Listings; }
    TfrmAboutR& AboutBox();  // made when first asked for: it costs start-up time

    // Shows the calculator and its inspector windows at zoom percent (one of ZoomPercents;
    // any other is 100 %), or at the largest zoom below that its screen holds, and keeps
    // percent in "Oskel.ini". The windows keep their places around the calculator, and all
    // of them come onto its screen.
    void SetZoom(int percent);
    int Zoom() const { return ZoomPercent; }  // the zoom shown

    DisplayPanel* const Panel2;
    TFrame2* const Frame21;
    MenuButton* const Panel1;
    MainMenu* const PopupMenu1;

public slots:
    void Panel1MouseDown();
    void Copytoclipboard1Click();
    void Pastefromclipboard1Click();
    void Minimize1Click();
    void Alwaysontop1Click();
    // The inspector windows' items: they toggle their check marks; the windows follow them.
    void ShowRegisters1Click();
    void ShowMemory1Click();
    void ShowProgrammemory1Click();
    void ShowTape1Click();
    void Loadprogram1Click();
    void Saveprogramas1Click();
    void Exportlisting1Click();
    void Importlisting1Click();
    void ShowRunning1Click();
    // Programs run as fast as they can; the choice is kept in the placement file.
    void Runatfullspeed1Click();
    void Reinit1Click();
    void RadixmarkComma1Click();
    void RadixMarkDot1Click();
    void About1Click();
    void OskelWhelp1Click();
    void Restore1Click();
    void Exit1Click();
    // The desktop session asks for the state (the session manager's commit request): the
    // state and the window places are saved without a question.
    void SaveForSessionEnd();
    // The system closes the calculator (SIGTERM at logout, SIGHUP, Ctrl-C): saved as with
    // SaveForSessionEnd, then Closed, at once, even inside a wait or a dialog.
    void EndSession();
    // Only the state file, without a word to anyone: for when the display is gone.
    void SaveStateForEmergency();

signals:
    // The window has closed for good (state and places saved): the application ends.
    void Closed();
    // Hidden to the notification area (or minimised).
    void ApplicationHidden();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ConnectKeyboard();
    void ConnectMenu();
    void ConnectHost();
    void ConnectZoom();
    void ApplyZoom(int percent);
    // The zoom asked for, as far as the screen holding most of the calculator allows, and the
    // calculator and its windows arranged on that screen (window_layout.h).
    void FitZoomToScreen();
    void CreateToolWindows();
    // An inspector window, its section in the placement file and its menu item.
    struct ToolWindowEntry {
        ToolWindow* Window;
        QString Section;
        QAction* Item;
    };
    // Empty until the windows are made.
    QList<ToolWindowEntry> ToolWindows() const;
    QList<ToolWindowEntry> MadeToolWindows();
    // The windows that keep their places around the calculator when it zooms: the inspector
    // windows and the help, those made so far.
    QList<QWidget*> FollowingWindows() const;
    // The item's check says whether the window shows; a window minimised anyway comes back.
    void FollowCheck(const ToolWindowEntry& entry);
    void ShowCheckedToolWindows();
    void SavePlaces();
    void FinishClosing();
    void PlaceNewToolWindows();
    QList<QWidget*> Unplaced;  // no stored place, never shown: placed beside the calculator
    void RefreshDisplay();
    void CheckRadixMark(char radixMark);
    void HideApplication();
    bool MayClose();
    HelpWindow& Help();
    void PlaceHelpBeside();
    // After a dialog or the help window closes, keys typed go to the calculator again.
    void TakeKeyboardBack();

    QtHost AppHost;
    const std::unique_ptr<CalculatorFace> Calc;
    PlacementStore Placements;
    TrayIcon* Tray = nullptr;
    TfrmMem* frmMem = nullptr;
    TfrmRegisters* frmRegisters = nullptr;
    TfrmProgMem* frmProgMem = nullptr;
    TfrmTape* frmTape = nullptr;
    TfrmAboutR* frmAboutR = nullptr;   // see AboutBox()
    HelpWindow* HelpViewer = nullptr;  // made when first asked for
    std::unique_ptr<ProgramFileDialogs> ProgramFiles;
    std::unique_ptr<ListingDialogs> Listings;
    int ZoomPercent = 0;
    int StartZoom = 0;  // the zoom of the windows' stored places and sizes
    int FirstPlaceSlotNumber = 0;
    int WantedZoom = NormalZoom;  // as asked for and kept; ZoomPercent is what the screen allows
    bool Hidden = false;
    bool ClosedForGood = false;
    // Where the mouse holds the window while it is dragged by hand (no system move loop).
    std::optional<QPoint> DragOffset;
};

}  // namespace oskel::ui
