/*
 * Keeps one calculator per state folder with a lock on the folder and a local socket beside it.
 * Claim tries to take the lock, and the winner listens on the socket. A process that finds the
 * lock held connects, sends "show\n" and waits for "shown\n"; between tries it sleeps and tries
 * the lock again, until one deadline runs out. The listener answers each connection once, emits
 * ShowRequested and closes it. A lock that cannot be made leaves the calculator running unguarded.
 */
#include "ui/single_instance.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <optional>

#include "system/instance_socket.h"

namespace oskel::ui {

namespace {

const QByteArray ShowRequest = QByteArrayLiteral("show\n");
const QByteArray ShownAnswer = QByteArrayLiteral("shown\n");
constexpr int ConnectRetryMilliseconds = 50;

std::filesystem::path FolderPath(const QString& directory) {
    return std::filesystem::path(QFile::encodeName(directory).toStdString());
}

}  // namespace

SingleInstance::SingleInstance(const QString& stateDirectory, QObject* parent)
    : QObject(parent), Directory(stateDirectory) {
    // UserAccessOption limits the socket to the user that runs the server.
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&Server, &QLocalServer::newConnection, this, &SingleInstance::AnswerConnection);
}

SingleInstance::~SingleInstance() {
    // This stops listening in the destructor's body, before any member, the lock among them, is
    // destroyed.
    Server.close();
}

QString SingleInstance::ServerName(const QString& stateDirectory) {
    return QFile::decodeName(system::InstanceSocketPath(FolderPath(stateDirectory)).c_str());
}

QString SingleInstance::UnguardedWarning() const {
    if (Guarded) return {};
    return QString::fromStdString(system::UnguardedWarning(FolderPath(Directory), Lock.Failure()));
}

SingleInstance::Outcome SingleInstance::Claim(int timeoutMilliseconds) {
    using LockOutcome = system::StateFolderLock::Outcome;
    // The holder may have taken the lock a moment ago and not listen yet, or be ending: ask
    // again, and take the lock once it is free, until the time is up.
    const QDeadlineTimer deadline(timeoutMilliseconds);
    do {
        // Each pass tries the lock first, so a holder that ends during the wait lets this process
        // become First.
        switch (Lock.Take(FolderPath(Directory))) {
            case LockOutcome::Taken:
                Listen();
                return Outcome::First;
            case LockOutcome::Unguarded:
                Guarded = false;
                return Outcome::Unguarded;
            case LockOutcome::HeldByOther:
                break;
        }
        // Any answer ends the wait at once. No answer means nobody listens yet, so the loop sleeps
        // and tries again.
        if (const std::optional<bool> shown = AskHolderToShow(deadline))
            return *shown ? Outcome::ShownOther : Outcome::OtherSilent;
        QThread::msleep(ConnectRetryMilliseconds);
    } while (!deadline.hasExpired());
    // Time ran out while the lock was still held and nobody answered.
    return Outcome::OtherSilent;
}

// Without a trustworthy place the calculator runs all the same; a second start then finds
// nobody to ask and says so.
void SingleInstance::Listen() {
    const std::filesystem::path socket = system::InstanceSocketPath(FolderPath(Directory));
    // When PrepareToListen's result tests true, no server starts, and the process keeps the lock
    // with nobody able to reach it.
    if (system::PrepareToListen(socket, ::getuid())) return;
    Server.listen(QFile::decodeName(socket.c_str()));
}

std::optional<bool> SingleInstance::AskHolderToShow(const QDeadlineTimer& deadline) {
    const std::filesystem::path path = system::InstanceSocketPath(FolderPath(Directory));
    // A socket another user could have put there is never spoken to.
    if (!system::MayConnect(path, ::getuid())) return std::nullopt;
    QLocalSocket socket;
    socket.connectToServer(QFile::decodeName(path.c_str()));
    // Every wait draws on what is left of Claim's one deadline, so the whole exchange stays within
    // it.
    const auto remaining = [&] { return static_cast<int>(deadline.remainingTime()); };
    if (!socket.waitForConnected(remaining())) return std::nullopt;
    socket.write(ShowRequest);
    // The write loop and the read loop end when all bytes are out or a line is in, or when a wait
    // fails or times out.
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(remaining())) {
    }
    while (!socket.canReadLine() && socket.waitForReadyRead(remaining())) {
    }
    // Anything but the full "shown\n" line counts as false, and so does nothing at all after a
    // timeout.
    return socket.readLine() == ShownAnswer;
}

void SingleInstance::AnswerConnection() {
    while (QLocalSocket* socket = Server.nextPendingConnection()) {
        // Each socket deletes itself once disconnected, so pending connections need no
        // bookkeeping.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // The handler waits for a full line while at most a request's five bytes have come.
            // Past that, the line cannot be a request and the socket is closed.
            if (!socket->canReadLine() && socket->bytesAvailable() <= ShowRequest.size()) return;
            if (socket->readLine() == ShowRequest) {
                emit ShowRequested();
                socket->write(ShownAnswer);
            }
            // disconnectFromServer sends any pending bytes, the answer among them, before closing.
            socket->disconnectFromServer();
        });
    }
}

}  // namespace oskel::ui
