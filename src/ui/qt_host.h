#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "engine/host.h"

class QWidget;

namespace oskel::ui {

// The calculator's surroundings in the desktop program: one timer for the calculator's next
// deadline, message boxes and the clipboard. It turns the core's notifications into signals
// that the digits, the menus and the inspector windows connect to, so no window forwards
// for another.
class QtHost : public QObject, public Host {
    Q_OBJECT

public:
    explicit QtHost(QObject* parent = nullptr);

    // The window that message boxes belong to (may be null).
    void SetMessageParent(QWidget* parent) { MessageParent = parent; }

    // When set, message boxes and questions are handed to these instead of showing (tests
    // answer them without a box).
    std::function<void(const QString& text)> MessageBoxOverride;
    std::function<bool(const QString& question)> QuestionOverride;

    // A modal Yes/No question, asked from a menu command or the window's close, never from
    // inside the calculator; true for Yes.
    bool Ask(const QString& question);

    // While the session ends nobody may be asked anything: messages then go to standard
    // error and questions are answered No.
    void SetQuiet(bool quiet) { Quiet = quiet; }
    std::uint64_t TickCount() override;
    std::uint64_t PerformanceCounter() override;
    void Settled() override;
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

    // The timer is armed for the calculator's next deadline.
    bool DeadlineArmed() const { return Deadline.isActive(); }

signals:
    void DisplayRefreshed();
    void RegistersRefreshed();
    void ProgramRefreshed(bool full);
    void InspectorWindowsHidden();
    void RadixMarkChecked(char radixMark);
    void TapeLinePrinted(const QString& line);
    void TapeChanged();
    // Queued: they arrive once the calculator's operation (ON) has returned.
    void CloseRequested();
    void HideRequested();

private:
    void DeadlineReached();

    QTimer Deadline;
    QElapsedTimer Clock;
    QWidget* MessageParent = nullptr;
    bool Quiet = false;
};

}  // namespace oskel::ui
