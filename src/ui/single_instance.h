#pragma once

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <optional>

#include "system/state_folder_lock.h"

namespace oskel::ui {

// One calculator per state folder. The first to take the folder's lock (see StateFolderLock)
// answers on a local socket of its own (see InstanceSocketPath); a later start asks it to
// show itself and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        First,        // this process keeps the folder and listens
        ShownOther,   // the running calculator was asked to show itself
        OtherSilent,  // a calculator holds the folder but did not answer
        Unguarded,    // no lock could be made (see UnguardedWarning): run anyway
    };

    explicit SingleInstance(const QString& stateDirectory, QObject* parent = nullptr);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the folder, or asks its holder to show itself (waiting up to timeoutMilliseconds
    // for it to answer or to let the folder go).
    Outcome Claim(int timeoutMilliseconds = 5000);

    // After Unguarded, what the user is told once: a second calculator is not prevented.
    QString UnguardedWarning() const;

    // The socket's path for a state folder.
    static QString ServerName(const QString& stateDirectory);

signals:
    // Another start on this folder wants the calculator shown.
    void ShowRequested();

private:
    void Listen();
    void AnswerConnection();
    // Whether the holder of the lock answered that it shows itself; nothing when none listens.
    std::optional<bool> AskHolderToShow(const QDeadlineTimer& deadline);

    QString Directory;
    system::StateFolderLock Lock;
    bool Guarded = true;
    QLocalServer Server;
};

}  // namespace oskel::ui
