#pragma once

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <optional>

namespace oskel::ui {

// One calculator per state folder. The first to lock "oskel.lock" in the folder answers on a
// local socket named after the folder's canonical path; a later start asks it to show itself
// and ends. The lock dies with its process, so a socket left behind by a crash never blocks a
// start: the next holder of the lock removes it.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        First,        // this process keeps the folder and listens
        ShownOther,   // the running calculator was asked to show itself
        OtherSilent,  // a calculator holds the folder but did not answer
        Unguarded,    // no lock could be made (e.g. a read-only folder): run anyway
    };

    explicit SingleInstance(const QString& stateDirectory, QObject* parent = nullptr);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the folder, or asks its holder to show itself (waiting up to timeoutMilliseconds
    // for it to answer or to let the folder go).
    Outcome Claim(int timeoutMilliseconds = 5000);

    // The socket's name for a state folder.
    static QString ServerName(const QString& stateDirectory);

signals:
    // Another start on this folder wants the calculator shown.
    void ShowRequested();

private:
    void AnswerConnection();
    // Whether the holder of the lock answered that it shows itself; nothing when none listens.
    std::optional<bool> AskHolderToShow(const QDeadlineTimer& deadline);

    QString Directory;
    int LockFile = -1;
    QLocalServer Server;
};

}  // namespace oskel::ui
