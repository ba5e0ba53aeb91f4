#include "ui/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <optional>

namespace oskel::ui {

namespace {

const QByteArray ShowRequest = QByteArrayLiteral("show\n");
const QByteArray ShownAnswer = QByteArrayLiteral("shown\n");
constexpr int ConnectRetryMilliseconds = 50;

QString CanonicalFolder(const QString& directory) {
    const QString canonical = QFileInfo(directory).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(directory).absolutePath()) : canonical;
}

}  // namespace

SingleInstance::SingleInstance(const QString& stateDirectory, QObject* parent)
    : QObject(parent), Directory(stateDirectory) {
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&Server, &QLocalServer::newConnection, this, &SingleInstance::AnswerConnection);
}

SingleInstance::~SingleInstance() {
    Server.close();
    if (LockFile >= 0) ::close(LockFile);
}

QString SingleInstance::ServerName(const QString& stateDirectory) {
    const QByteArray hash =
        QCryptographicHash::hash(CanonicalFolder(stateDirectory).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("oskel-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.toHex().left(24)));
}

SingleInstance::Outcome SingleInstance::Claim(int timeoutMilliseconds) {
    const QByteArray lockPath = QFile::encodeName(Directory + QStringLiteral("/oskel.lock"));
    LockFile = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (LockFile < 0) return Outcome::Unguarded;
    // The holder may have taken the lock a moment ago and not listen yet, or be ending: ask
    // again, and take the lock once it is free, until the time is up.
    const QDeadlineTimer deadline(timeoutMilliseconds);
    do {
        if (::flock(LockFile, LOCK_EX | LOCK_NB) == 0) {
            const QString name = ServerName(Directory);
            QLocalServer::removeServer(name);  // left by a calculator that crashed
            Server.listen(name);
            return Outcome::First;
        }
        if (errno != EWOULDBLOCK) return Outcome::Unguarded;
        if (const std::optional<bool> shown = AskHolderToShow(deadline))
            return *shown ? Outcome::ShownOther : Outcome::OtherSilent;
        QThread::msleep(ConnectRetryMilliseconds);
    } while (!deadline.hasExpired());
    return Outcome::OtherSilent;
}

std::optional<bool> SingleInstance::AskHolderToShow(const QDeadlineTimer& deadline) {
    QLocalSocket socket;
    socket.connectToServer(ServerName(Directory));
    const auto remaining = [&] { return static_cast<int>(deadline.remainingTime()); };
    if (!socket.waitForConnected(remaining())) return std::nullopt;
    socket.write(ShowRequest);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(remaining())) {
    }
    while (!socket.canReadLine() && socket.waitForReadyRead(remaining())) {
    }
    return socket.readLine() == ShownAnswer;
}

void SingleInstance::AnswerConnection() {
    while (QLocalSocket* socket = Server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine() && socket->bytesAvailable() <= ShowRequest.size()) return;
            if (socket->readLine() == ShowRequest) {
                emit ShowRequested();
                socket->write(ShownAnswer);
            }
            socket->disconnectFromServer();
        });
    }
}

}  // namespace oskel::ui
