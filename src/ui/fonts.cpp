#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cstdio>
#include <initializer_list>

// The fonts are linked in from a static library, which keeps its resources only when asked.
static void LoadFontResources() {
    Q_INIT_RESOURCE(fonts);
}

namespace oskel::ui {

namespace {

// The family of the first face that loads; the system's font of that kind when none does.
QString LoadFamily(std::initializer_list<const char*> files, QFontDatabase::SystemFont fallback) {
    LoadFontResources();
    QString family;
    for (const char* file : files) {
        const QStringList families = QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFont(QString::fromLatin1(file)));
        if (families.isEmpty()) {
            std::fprintf(stderr, "oskel: the font %s could not be loaded; the system's font is used\n", file);
        } else if (family.isEmpty()) {
            family = families.constFirst();
        }
    }
    return family.isEmpty() ? QFontDatabase::systemFont(fallback).family() : family;
}

QFont FontOf(const QString& family, QFont::StyleHint hint, qreal pixels, bool bold) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

}  // namespace

QString UiFontFamily() {
    static const QString family =
        LoadFamily({":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"},
                   QFontDatabase::GeneralFont);
    return family;
}

QFont UiFont(qreal pixels, bool bold) {
    return FontOf(UiFontFamily(), QFont::SansSerif, pixels, bold);
}

QFont UiFixedFont(qreal pixels) {
    static const QString family =
        LoadFamily({":/fonts/LiberationMono-Regular.ttf"}, QFontDatabase::FixedFont);
    return FontOf(family, QFont::Monospace, pixels, false);
}

}  // namespace oskel::ui
