#pragma once

#include <QString>
#include <QUrl>
#include <chrono>

class QByteArray;

namespace oskel::ui {

// What asking the vendor for the current version came to.
struct VersionAnswer {
    enum class Kind {
        Version,      // Text: the top-level "version" element's text, empty when there is none
        Unreachable,  // no connection, an HTTP error status or no answer in time
        Malformed,    // Text: why the XML reader rejected the document, with line and column
    };
    Kind Result = Kind::Version;
    QString Text;
};

// Fetches the small XML document with the version on offer. The fetch waits in a local
// event loop, so windows keep painting, and gives up after the time-out.
class VersionCheck {
public:
    // "<base>/Vuze/version.xml"; the base is ours unless OSKEL_VERSION_URL names another.
    static QUrl DocumentUrl();

    explicit VersionCheck(QUrl document = DocumentUrl()) : Document(std::move(document)) {}

    void SetTimeout(std::chrono::milliseconds timeout) { Timeout = timeout; }

    VersionAnswer Fetch() const;

    // Reads a version document's body.
    static VersionAnswer Read(const QByteArray& body);

private:
    QUrl Document;
    std::chrono::milliseconds Timeout{std::chrono::seconds(10)};
};

}  // namespace oskel::ui
