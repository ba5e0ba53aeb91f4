#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdlib>

namespace oskel::ui::testing {

// How a rendered picture compares with its golden one. Anti-aliasing may differ a little
// between machines, so a pixel counts as different only when one of its channels differs by
// more than ChannelTolerance levels; the pictures match when at most 0.5 % of the pixels
// differ, and no Block x Block square has more than a tenth of its pixels differing (so
// that one label moved by two pixels fails, however large the rest of the picture is).
struct PictureComparison {
    static constexpr int ChannelTolerance = 16;
    static constexpr double MostDifferingShare = 0.005;
    static constexpr int Block = 16;
    static constexpr double MostDifferingInBlock = 0.10;

    bool SameSize = false;
    qsizetype DifferingPixels = 0;
    qsizetype Pixels = 0;
    double WorstBlockShare = 0;  // the share of differing pixels in the worst square
    QImage Difference;           // differing pixels in red over a faded copy of the golden picture

    bool Matches() const {
        return SameSize && DifferingPixels <= MostDifferingShare * static_cast<double>(Pixels) &&
               WorstBlockShare <= MostDifferingInBlock;
    }
    QString Summary() const {
        if (!SameSize) return QStringLiteral("the sizes differ");
        return QStringLiteral("%1 of %2 pixels differ (%3 %), worst %4x%4 square %5 %")
            .arg(DifferingPixels)
            .arg(Pixels)
            .arg(100.0 * static_cast<double>(DifferingPixels) /
                     static_cast<double>(std::max<qsizetype>(Pixels, 1)),
                 0, 'f', 2)
            .arg(Block)
            .arg(100.0 * WorstBlockShare, 0, 'f', 1);
    }
};

inline bool PixelsDiffer(QRgb a, QRgb b) {
    const int tolerance = PictureComparison::ChannelTolerance;
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
           std::abs(qBlue(a) - qBlue(b)) > tolerance || std::abs(qAlpha(a) - qAlpha(b)) > tolerance;
}

inline PictureComparison ComparePictures(const QImage& expectedPicture, const QImage& gotPicture) {
    PictureComparison result;
    const QImage expected = expectedPicture.convertToFormat(QImage::Format_ARGB32);
    const QImage got = gotPicture.convertToFormat(QImage::Format_ARGB32);
    result.SameSize = expected.size() == got.size();
    if (!result.SameSize) return result;
    const int width = expected.width();
    const int height = expected.height();
    const int block = PictureComparison::Block;
    const int blocksAcross = (width + block - 1) / block;
    std::vector<int> blockCounts(static_cast<std::size_t>(blocksAcross * ((height + block - 1) / block)));
    result.Pixels = static_cast<qsizetype>(width) * height;
    result.Difference = QImage(expected.size(), QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const auto* expectedLine = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* gotLine = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        auto* differenceLine = reinterpret_cast<QRgb*>(result.Difference.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool differs = PixelsDiffer(expectedLine[x], gotLine[x]);
            const int grey = 255 - (255 - qGray(expectedLine[x])) / 4;
            differenceLine[x] = differs ? qRgb(230, 0, 0) : qRgb(grey, grey, grey);
            if (!differs) continue;
            ++result.DifferingPixels;
            ++blockCounts[static_cast<std::size_t>((y / block) * blocksAcross + x / block)];
        }
    }
    const int worst = blockCounts.empty() ? 0 : *std::max_element(blockCounts.begin(), blockCounts.end());
    result.WorstBlockShare = static_cast<double>(worst) / (block * block);
    return result;
}

// expected | got | difference, side by side, for a person to look at.
inline QImage SideBySide(const QImage& expected, const QImage& got, const QImage& difference) {
    constexpr int Gap = 4;
    const int width = expected.width() + got.width() + difference.width() + 2 * Gap;
    const int height = std::max({expected.height(), got.height(), difference.height()});
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::magenta);
    QPainter painter(&picture);
    painter.drawImage(0, 0, expected);
    painter.drawImage(expected.width() + Gap, 0, got);
    painter.drawImage(expected.width() + got.width() + 2 * Gap, 0, difference);
    return picture;
}

}  // namespace oskel::ui::testing
