#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "engine/host.h"

class QWidget;

namespace oskel::ui {

// The calculator's surroundings in the desktop program: the real event loop, the run
// timer, message boxes and the clipboard. It turns the core's notifications into signals
// that the digits, the menus and the inspector windows connect to, so no window forwards
// for another.
class QtHost : public QObject, public Host {
    Q_OBJECT

public:
    explicit QtHost(QObject* parent = nullptr);

    // The window that message boxes belong to (may be null).
    void SetMessageParent(QWidget* parent) { MessageParent = parent; }

    // When set, message boxes and questions are handed to these instead of showing (tests
    // answer them without blocking).
    std::function<void(const QString& text)> MessageBoxOverride;
    std::function<bool(const QString& question)> QuestionOverride;

    // A modal Yes/No question; true for Yes.
    bool Ask(const QString& question);

    // While the session ends nobody may be asked anything: messages then go to standard
    // error and questions are answered No.
    void SetQuiet(bool quiet) { Quiet = quiet; }

    // True while the calculator waits inside this host (Delay, pending events, a run-timer
    // tick, a message box): the window must not close under its feet then.
    bool Busy() const { return Depth > 0; }

    void ProcessMessages() override;
    void Delay(unsigned milliseconds) override;
    std::uint64_t TickCount() override;
    std::uint64_t PerformanceCounter() override;
    void SetRunTimer(bool enabled, int intervalMilliseconds, RunTimerTick tick) override;
    void ShowMessage(const std::string& text) override;
    void DisplayChanged() override { emit DisplayRefreshed(); }
    void UpdateRegisterWindows() override { emit RegistersRefreshed(); }
    void UpdateFrmProg(bool full) override { emit ProgramRefreshed(full); }
    void HideInspectorWindows() override { emit InspectorWindowsHidden(); }
    void SetRadixMarkChecks(char radixMark) override { emit RadixMarkChecked(radixMark); }
    void TapePrinted(const std::string& line) override { emit TapeLinePrinted(QString::fromStdString(line)); }
    void TapeReset() override { emit TapeChanged(); }
    void CloseApplication() override;
    void HideApplication() override;
    void SetClipboardText(const std::string& text) override;

    bool RunTimerActive() const { return RunTimer.isActive(); }

signals:
    void DisplayRefreshed();
    void RegistersRefreshed();
    void ProgramRefreshed(bool full);
    void InspectorWindowsHidden();
    void RadixMarkChecked(char radixMark);
    void TapeLinePrinted(const QString& line);
    void TapeChanged();
    // Queued: they arrive once control is back in the main event loop.
    void CloseRequested();
    void HideRequested();

private:
    // Counts the waits the calculator is inside of; requests made meanwhile are delivered
    // when the outermost one has ended.
    class BusyScope {
    public:
        explicit BusyScope(QtHost& host);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        QtHost& Owner;
    };

    void PostPendingRequests();
    void DeliverPendingRequests();
    void RunTick();

    QTimer RunTimer;
    RunTimerTick Tick;
    bool TickRunning = false;
    QElapsedTimer Clock;
    QWidget* MessageParent = nullptr;
    int Depth = 0;
    bool Quiet = false;
    bool CloseWanted = false;
    bool HideWanted = false;
};

}  // namespace oskel::ui
