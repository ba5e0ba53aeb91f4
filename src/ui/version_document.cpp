#include "ui/version_document.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace oskel::ui {

namespace {

VersionAnswer Refused(const QXmlStreamReader& reader, const QString& why) {
    return {VersionAnswer::Kind::Malformed, UnreadableVersionMessage(QStringLiteral("%1, line %2, column %3")
                                                                         .arg(why)
                                                                         .arg(reader.lineNumber())
                                                                         .arg(reader.columnNumber()))};
}

}  // namespace

QString UnreadableVersionMessage(const QString& detail) {
    return QStringLiteral("The version information from the server could not be read (%1).").arg(detail);
}

VersionAnswer ReadVersionDocument(const QByteArray& body) {
    QXmlStreamReader reader(body);
    QString version;
    int depth = 0;
    bool inVersion = false;  // inside the top-level "version" element, at any depth
    // Only the top-level element counts, with the text of whatever it holds; the whole
    // document is read, so that a fault after the version still rejects it.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > MostVersionDocumentDepth)
                    return Refused(reader, QStringLiteral("Nested too deeply"));
                if (depth == 1) inVersion = reader.name() == QLatin1String("version");
                break;
            case QXmlStreamReader::EndElement:
                if (--depth == 0) inVersion = false;
                break;
            case QXmlStreamReader::Characters:
                if (!inVersion) break;
                if (version.size() + reader.text().size() > MostVersionCharacters)
                    return Refused(
                        reader,
                        QStringLiteral("A version longer than %1 characters").arg(MostVersionCharacters));
                version += reader.text();
                break;
            default:
                break;
        }
    }
    if (reader.hasError()) {
        QString why = reader.errorString();  // "Premature end of document." inside our sentence
        if (why.endsWith(QLatin1Char('.'))) why.chop(1);
        return Refused(reader, why);
    }
    return {VersionAnswer::Kind::Version, version};
}

}  // namespace oskel::ui
