#include "ui/qt_host.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <utility>

#include "ui/tool_window.h"

namespace oskel::ui {

namespace {
const QString MessageTitle = QStringLiteral("Oskel emulator");
}

QtHost::BusyScope::BusyScope(QtHost& host) : Owner(host) {
    ++Owner.Depth;
}

QtHost::BusyScope::~BusyScope() {
    if (--Owner.Depth == 0 && (Owner.CloseWanted || Owner.HideWanted)) Owner.PostPendingRequests();
}

QtHost::QtHost(QObject* parent) : QObject(parent) {
    Clock.start();
    RunTimer.setTimerType(Qt::PreciseTimer);
    connect(&RunTimer, &QTimer::timeout, this, &QtHost::RunTick);
}

void QtHost::ProcessMessages() {
    BusyScope busy(*this);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtHost::Delay(unsigned milliseconds) {
    BusyScope busy(*this);
    QCoreApplication::processEvents(QEventLoop::AllEvents);  // at least once, even for 0 ms
    QEventLoop wait;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    connect(&end, &QTimer::timeout, &wait, &QEventLoop::quit);
    end.start(static_cast<int>(std::min<unsigned>(milliseconds, INT_MAX)));
    wait.exec();
}

std::uint64_t QtHost::TickCount() {
    return static_cast<std::uint64_t>(Clock.elapsed());
}

std::uint64_t QtHost::PerformanceCounter() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void QtHost::SetRunTimer(bool enabled, int intervalMilliseconds, RunTimerTick tick) {
    if (!enabled) {
        RunTimer.stop();
        Tick = nullptr;
        return;
    }
    Tick = std::move(tick);
    // Restarting an active timer would put its next tick off.
    if (!RunTimer.isActive() || RunTimer.interval() != intervalMilliseconds)
        RunTimer.start(intervalMilliseconds);
}

void QtHost::RunTick() {
    // A tick that falls due while the previous one waits inside it is skipped.
    if (TickRunning || !Tick) return;
    BusyScope busy(*this);
    TickRunning = true;
    // A copy: the tick may switch the timer off, which drops the stored callback.
    const RunTimerTick tick = Tick;
    tick();
    TickRunning = false;
}

void QtHost::ShowMessage(const std::string& text) {
    const QString message = QString::fromStdString(text);
    if (Quiet) {
        std::fprintf(stderr, "oskel: %s\n", text.c_str());
        return;
    }
    if (MessageBoxOverride) {
        MessageBoxOverride(message);
        return;
    }
    BusyScope busy(*this);
    ShowBoxAboveToolWindows(MessageParent, QMessageBox::Information, MessageTitle, message, QMessageBox::Ok);
}

bool QtHost::Ask(const QString& question) {
    if (Quiet) return false;
    if (QuestionOverride) return QuestionOverride(question);
    BusyScope busy(*this);
    return ShowBoxAboveToolWindows(MessageParent, QMessageBox::Question, MessageTitle, question,
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void QtHost::CloseApplication() {
    CloseWanted = true;
    PostPendingRequests();
}

void QtHost::HideApplication() {
    HideWanted = true;
    PostPendingRequests();
}

void QtHost::PostPendingRequests() {
    QMetaObject::invokeMethod(this, &QtHost::DeliverPendingRequests, Qt::QueuedConnection);
}

void QtHost::DeliverPendingRequests() {
    // Still inside a wait (a nested loop delivers posted events too): the outermost wait
    // posts the requests again when it ends.
    if (Busy()) return;
    if (std::exchange(HideWanted, false)) emit HideRequested();
    if (std::exchange(CloseWanted, false)) emit CloseRequested();
}

void QtHost::SetClipboardText(const std::string& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromStdString(text));
}

}  // namespace oskel::ui
