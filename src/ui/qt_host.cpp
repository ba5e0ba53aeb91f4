/*
 * Implements the core's Host on Qt. A single-shot precise timer wakes the core at its next
 * deadline, and each core notification becomes a signal. Messages and questions go to boxes above
 * the tool windows, to the test overrides, or, while quiet, to standard error. The core reports
 * through Settled, which arms or stops the timer; the timeout calls Advance, which ends in Settled
 * again.
 */
#include "ui/qt_host.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <optional>
#include <utility>

#include "display/outside_text.h"
#include "ui/tool_window.h"

namespace oskel::ui {

namespace {
const QString MessageTitle = QStringLiteral("Oskel emulator");
}

QtHost::QtHost(QObject* parent) : QObject(parent) {
    // TickCount counts milliseconds from here, and the core's deadlines are compared against it.
    Clock.start();
    Deadline.setSingleShot(true);
    Deadline.setTimerType(Qt::PreciseTimer);
    connect(&Deadline, &QTimer::timeout, this, &QtHost::DeadlineReached);
}

std::uint64_t QtHost::TickCount() {
    return static_cast<std::uint64_t>(Clock.elapsed());
}

std::uint64_t QtHost::PerformanceCounter() {
    // These are microseconds from steady_clock's own epoch, not from construction, so only the
    // difference between two readings carries meaning.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(sinceStart).count());
}

void QtHost::Settled() {
    const std::optional<std::uint64_t> next = Core != nullptr ? Core->NextDeadline() : std::nullopt;
    if (!next) {
        Deadline.stop();
        return;
    }
    const std::uint64_t now = TickCount();
    // A deadline already passed gives a wait of 0, and the timer fires on the next pass of the
    // event loop. For example, next 1500 and now 1520 give 0, while next 1520 and now 1500 give
    // 20.
    const std::uint64_t wait = *next > now ? *next - now : 0;
    // QTimer takes an int of milliseconds, so a longer wait is clamped to INT_MAX.
    Deadline.start(static_cast<int>(std::min<std::uint64_t>(wait, INT_MAX)));
}

void QtHost::DeadlineReached() {
    // Advance tells us again (Settled) once it is done, which arms the timer anew.
    if (Core != nullptr) Core->Advance(TickCount());
}

void QtHost::ShowMessage(const std::string& text) {
    const QString message = QString::fromStdString(text);
    if (Quiet) {
        std::fprintf(stderr, "oskel: %s\n", ShownMessage(text).c_str());
        return;
    }
    if (MessageBoxOverride) {
        MessageBoxOverride(message);
        return;
    }
    // Window-modal and opened, not run: the calculator goes on, and its window takes input
    // again once the box is closed.
    OpenBoxAboveToolWindows(MessageParent, QMessageBox::Warning, MessageTitle, message);
}

bool QtHost::Ask(const QString& question) {
    // While quiet the answer is No, and nobody is asked.
    if (Quiet) return false;
    if (QuestionOverride) return QuestionOverride(question);
    return ShowBoxAboveToolWindows(MessageParent, QMessageBox::Question, MessageTitle, question,
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void QtHost::CloseApplication() {
    // The emission goes through the event loop rather than happening inside the core's call.
    QMetaObject::invokeMethod(this, &QtHost::CloseRequested, Qt::QueuedConnection);
}

void QtHost::HideApplication() {
    QMetaObject::invokeMethod(this, &QtHost::HideRequested, Qt::QueuedConnection);
}

void QtHost::SetClipboardText(const std::string& text) {
    // When there is no clipboard, the text is dropped.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromStdString(text));
}

}  // namespace oskel::ui
