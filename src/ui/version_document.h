#pragma once

#include <QString>
#include <QtGlobal>

class QByteArray;

namespace oskel::ui {

// What asking the vendor for the current version came to.
struct VersionAnswer {
    enum class Kind {
        Version,      // Text: the top-level "version" element's text, empty when there is none
        Unreachable,  // no connection, an HTTP error status or no answer in time
        Malformed,    // Text: the message that the document could not be read, and why
    };
    Kind Result = Kind::Version;
    QString Text;
};

// The document is a few hundred bytes; a server sending more is not the vendor's.
constexpr qsizetype MostVersionDocumentBytes = 64 * 1024;
// Longer than any version number: "1.2.7" is five.
constexpr qsizetype MostVersionCharacters = 40;
// The document has two levels; nesting deeper than this is refused.
constexpr int MostVersionDocumentDepth = 16;

// The message for a version document that could not be read; detail says what was wrong.
QString UnreadableVersionMessage(const QString& detail);

// Reads a version document's body, in one pass without recursion, so that no document can
// exhaust the stack.
VersionAnswer ReadVersionDocument(const QByteArray& body);

}  // namespace oskel::ui
