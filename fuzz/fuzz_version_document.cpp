// Bytes as the version server's reply: the reader never recurses, never keeps a version
// longer than a version can be, and says why it refuses a document.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "ui/version_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using oskel::ui::VersionAnswer;
    const QByteArray body =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const VersionAnswer answer = oskel::ui::ReadVersionDocument(body);
    switch (answer.Result) {
        case VersionAnswer::Kind::Version:
            if (answer.Text.size() > oskel::ui::MostVersionCharacters)
                oskel::fuzz::Fail("a version too long");
            break;
        case VersionAnswer::Kind::Malformed:
            // The reason comes in brackets before the place: "(Premature end of document, line 1, ...".
            if (answer.Text.contains(QLatin1String("(, line")))
                oskel::fuzz::Fail("a refusal without its reason");
            break;
        case VersionAnswer::Kind::Unreachable:
            oskel::fuzz::Fail("the reader cannot find a server unreachable");
    }
    return 0;
}
