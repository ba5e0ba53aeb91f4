// Renders the scalable icon at fixed sizes, so that none is ever kept by hand:
//   render_icon ICON.svg OUTPUT_DIR NAME SIZE...
//       writes OUTPUT_DIR/<SIZE>x<SIZE>/apps/NAME.png, an icon theme's files;
//   render_icon --source ICON.svg OUTPUT.cpp SIZE...
//       writes the pixels as a C++ source for ui/window_icon_pixels.h, built into the program.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <optional>

namespace {

constexpr int UsageFailure = 2;
constexpr int WriteFailure = 1;

// QByteArray::toInt gives 0 for text that is not a number, so "abc", "0" and "-16" are all refused
// here with the message.
std::optional<int> Size(const char* text) {
    const int size = QByteArray(text).toInt();
    if (size > 0) return size;
    std::fprintf(stderr, "render_icon: %s is no size\n", text);
    return std::nullopt;
}

// Draws the whole SVG scaled onto a square of the given size and format, over a transparent start.
QImage Rendered(QSvgRenderer& renderer, int size, QImage::Format format) {
    QImage image(size, size, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// Each size is checked only when its turn comes, so a bad size after good ones leaves the earlier
// PNGs written and returns UsageFailure.
int WriteThemeFiles(QSvgRenderer& renderer, const QString& root, const QString& name, char** sizes,
                    int count) {
    for (int i = 0; i < count; ++i) {
        const std::optional<int> size = Size(sizes[i]);
        if (!size) return UsageFailure;
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(*size);
        const QString file = folder + u'/' + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) ||
            !Rendered(renderer, *size, QImage::Format_ARGB32_Premultiplied).save(file, "PNG")) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
            return WriteFailure;
        }
    }
    return 0;
}

// Each size's pixels, row after row, as bytes R, G, B, A (premultiplied): the same on any machine.
int WriteSource(QSvgRenderer& renderer, const QString& output, char** sizes, int count) {
    // The generated file opens with its include and the namespaces that the closing text appended
    // below ends.
    QByteArray source =
        "// Made by render_icon from the icon's SVG at build time.\n"
        "#include \"ui/window_icon_pixels.h\"\n\nnamespace oskel::ui {\n\nnamespace {\n\n";
    QByteArray table;
    for (int i = 0; i < count; ++i) {
        const std::optional<int> size = Size(sizes[i]);
        if (!size) return UsageFailure;
        // RGBA8888 keeps bytes in R, G, B, A order in memory whatever the byte order, unlike
        // ARGB32, so the emitted table does not depend on the building machine.
        const QImage image = Rendered(renderer, *size, QImage::Format_RGBA8888_Premultiplied);
        source += "constexpr unsigned char Pixels" + QByteArray::number(*size) + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            source += '\n';
            // Only width * 4 bytes of each scan line are emitted, so any padding at a line's end
            // stays out; a 16 by 16 icon gives 16 lines of 64 values.
            for (qsizetype x = 0; x < image.width() * 4; ++x) source += QByteArray::number(row[x]) + ',';
        }
        source += "\n};\n";
        // Entries enter the Sizes table in command-line order, each pairing the size with its
        // pixel array.
        table += "    {" + QByteArray::number(*size) + ", Pixels" + QByteArray::number(*size) + "},\n";
    }
    source += "\nconstexpr IconPixels Sizes[] = {\n" + table +
              "};\n\n}  // namespace\n\n"
              "std::span<const IconPixels> WindowIconPixels() {\n    return Sizes;\n}\n\n"
              "}  // namespace oskel::ui\n";
    QFile file(output);
    // A short write counts as a failure, as does a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size()) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(output));
        return WriteFailure;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Both forms put the first size at index 4, after --source ICON OUTPUT or after ICON
    // OUTPUT_DIR NAME; argc of 4 or less means no size was given.
    const bool source = argc > 1 && QByteArray(argv[1]) == "--source";
    const int first = source ? 2 : 1;
    const int sizes = first + (source ? 2 : 3);
    if (argc <= sizes) {
        std::fputs(
            "usage: render_icon ICON.svg OUTPUT_DIR NAME SIZE...\n"
            "       render_icon --source ICON.svg OUTPUT.cpp SIZE...\n",
            stderr);
        return UsageFailure;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[first]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[first]);
        // An unreadable SVG returns WriteFailure, not UsageFailure.
        return WriteFailure;
    }
    const QString output = QString::fromLocal8Bit(argv[first + 1]);
    if (source) return WriteSource(renderer, output, argv + sizes, argc - sizes);
    return WriteThemeFiles(renderer, output, QString::fromLocal8Bit(argv[first + 2]), argv + sizes,
                           argc - sizes);
}
