#include "ui/zoomed_help_text.h"

#include <QRegularExpression>
#include <cmath>

#include "ui/zoom.h"

namespace oskel::ui {

namespace {

// Each match's number (the capture "number") times the zoom, the text around it kept; whole when asked.
QString ScaledNumbers(const QString& text, const QRegularExpression& pattern, int percent,
                      bool whole(const QRegularExpressionMatch&)) {
    if (percent == NormalZoom) return text;
    QString scaled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        const double value = match.captured(u"number").toDouble() * ZoomScale(percent);
        scaled += QStringView(text).sliced(copied, match.capturedStart(u"number") - copied);
        scaled += whole(match) ? QString::number(std::lround(value)) : QString::number(value);
        copied = match.capturedEnd(u"number");
    }
    scaled += QStringView(text).sliced(copied);
    return scaled;
}

}  // namespace

QString ZoomedStyleSheet(const QString& styleSheet, int percent) {
    // A number of its own (not the end of "h5" or "#1d3d5c") followed by its unit.
    static const QRegularExpression length(
        QStringLiteral(R"re((?<![\w.#])(?<number>\d+(?:\.\d+)?)(?<unit>pt|px)\b)re"));
    return ScaledNumbers(styleSheet, length, percent, [](const QRegularExpressionMatch& match) {
        return match.captured(u"unit") == u"px";
    });
}

QString ZoomedTableSpacing(const QString& html, int percent) {
    static const QRegularExpression spacing(
        QStringLiteral(R"re(\bcell(?:spacing|padding)="(?<number>\d+)")re"),
        QRegularExpression::CaseInsensitiveOption);
    return ScaledNumbers(html, spacing, percent, [](const QRegularExpressionMatch&) { return true; });
}

}  // namespace oskel::ui
