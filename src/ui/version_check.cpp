#include "ui/version_check.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <QXmlStreamReader>
#include <memory>

namespace oskel::ui {

QUrl VersionCheck::DocumentUrl() {
    QString base = qEnvironmentVariable("OSKEL_VERSION_URL", QStringLiteral("https://oskel.example.org"));
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return QUrl(base + QStringLiteral("/Vuze/version.xml"));
}

VersionAnswer VersionCheck::Fetch() const {
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    const std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(Document)));

    // A server that accepts and never answers must not hold the box for ever.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(Timeout);
    if (!reply->isFinished()) loop.exec();

    if (reply->error() != QNetworkReply::NoError) return {VersionAnswer::Kind::Unreachable, {}};
    return Read(reply->readAll());
}

VersionAnswer VersionCheck::Read(const QByteArray& body) {
    QXmlStreamReader reader(body);
    QString version;
    // Only the top-level element counts; the whole document is read, so that a fault after
    // the version still rejects it.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("version"))
            version = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (reader.isStartElement())
            reader.skipCurrentElement();
    }
    if (reader.hasError()) {
        return {VersionAnswer::Kind::Malformed, QStringLiteral("%1 (line %2, column %3)")
                                                    .arg(reader.errorString())
                                                    .arg(reader.lineNumber())
                                                    .arg(reader.columnNumber())};
    }
    return {VersionAnswer::Kind::Version, version};
}

}  // namespace oskel::ui
