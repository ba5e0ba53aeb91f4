#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace oskel::ui {

// SIGTERM, SIGHUP and SIGINT (logout, shutdown, kill, Ctrl-C) as a Qt signal. The handler
// only writes the signal's number into a socket pair; a notifier reads it in the event loop,
// so whatever the program does about it runs as ordinary code. One object at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the socket pair or a handler could not be set up.
    bool Installed() const { return Notifier != nullptr; }

signals:
    void Received(int signalNumber);

private:
    void ReadSignals();

    std::unique_ptr<QSocketNotifier> Notifier;
};

}  // namespace oskel::ui
