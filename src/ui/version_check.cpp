/*
 * Fetches the version document without blocking, with a limit on its size and a deadline. Start
 * cancels any running fetch, sends the GET request, wires readyRead to TakeBody and finished to
 * Finished, and starts the deadline. Whichever ends the fetch first (the deadline, a body over the
 * limit, a network error or the complete body) goes through Answer. Answer cancels the request
 * before it calls the callback, so the callback runs at most once.
 */
#include "ui/version_check.h"

#include <QNetworkProxy>
#include <QNetworkReply>

namespace oskel::ui {

QUrl VersionCheck::DocumentUrl() {
    QString base = qEnvironmentVariable("OSKEL_VERSION_URL", QStringLiteral("https://oskel.example.org"));
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return QUrl(base + QStringLiteral("/Vuze/version.xml"));
}

VersionCheck::VersionCheck(QObject* parent) : QObject(parent), Document(DocumentUrl()) {
    // The request goes direct: any system proxy setting is not used.
    Network.setProxy(QNetworkProxy::NoProxy);
    Deadline.setSingleShot(true);
    connect(&Deadline, &QTimer::timeout, this, [this] { Answer({VersionAnswer::Kind::Unreachable, {}}); });
}

VersionCheck::~VersionCheck() {
    Cancel();
}

void VersionCheck::Start(AnswerFunction answered) {
    Cancel();
    Answered = std::move(answered);
    Body.clear();
    Reply = Network.get(QNetworkRequest(Document));
    // Qt keeps no more than this unread; what is read is counted below.
    Reply->setReadBufferSize(MostVersionDocumentBytes + 1);
    connect(Reply, &QNetworkReply::readyRead, this, &VersionCheck::TakeBody);
    connect(Reply, &QNetworkReply::finished, this, &VersionCheck::Finished);
    Deadline.start(Timeout);
}

void VersionCheck::Cancel() {
    Deadline.stop();
    Answered = nullptr;
    if (QNetworkReply* reply = Reply.data()) {
        Reply.clear();
        // Disconnecting comes before abort, because abort emits finished and that must not reach
        // Finished.
        reply->disconnect(this);
        reply->abort();
        // deleteLater is used because Cancel may be running inside one of the reply's own signals.
        reply->deleteLater();
    }
}

void VersionCheck::TakeBody() {
    if (Reply == nullptr) return;
    // At most one byte past the limit is read, which is enough to tell the body is too large. With
    // a limit of 1024 and 1000 bytes held, at most 25 more are read.
    Body += Reply->read(MostVersionDocumentBytes + 1 - Body.size());
    if (Body.size() > MostVersionDocumentBytes) {
        Answer({VersionAnswer::Kind::Malformed,
                UnreadableVersionMessage(
                    QStringLiteral("Larger than %1 KB").arg(MostVersionDocumentBytes / 1024))});
    }
}

void VersionCheck::Finished() {
    if (Reply == nullptr) return;
    if (Reply->error() != QNetworkReply::NoError) {
        Answer({VersionAnswer::Kind::Unreachable, {}});
        return;
    }
    // TakeBody may already have answered Malformed and cleared Reply, which is why Reply is
    // checked again.
    TakeBody();
    if (Reply != nullptr) Answer(ReadVersionDocument(Body));
}

// Stops the fetch first: the callback may start another.
void VersionCheck::Answer(const VersionAnswer& answer) {
    // The callback is moved out first because Cancel clears Answered.
    const AnswerFunction answered = std::move(Answered);
    Cancel();
    Body.clear();
    if (answered) answered(answer);
}

}  // namespace oskel::ui
