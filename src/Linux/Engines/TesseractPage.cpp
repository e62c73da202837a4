#include "Linux/Engines/TesseractPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace quillory {

namespace {

constexpr double pixelsPerPoint = 2;
constexpr double mostPixels = 16e6;
constexpr int margin = 12;
constexpr int leastContrast = 8;
/// Smoothed hairlines are a faint grey, which loses the marks of small kana.
constexpr double hairlineDarkening = 1.6;
constexpr uchar white = 255;

using Shades = std::array<uchar, 256>;

std::span<const uchar> row(const QImage& gray, int y)
{
    return {gray.constScanLine(y), std::size_t(gray.width())};
}

/// What each shade becomes: the ink black and the paper white, whichever of them was the darker.
std::optional<Shades> printShades(const QImage& gray)
{
    std::array<qint64, 256> counts{};
    for (int y = 0; y < gray.height(); ++y) {
        for (const uchar shade : row(gray, y))
            ++counts[shade];
    }
    int darkest = white;
    int lightest = 0;
    int median = 0;
    qint64 darker = 0;
    for (int shade = 0; shade <= white; ++shade) {
        if (counts[shade] == 0)
            continue;
        darkest = std::min(darkest, shade);
        lightest = shade;
        if (2 * darker < qint64(gray.width()) * gray.height())
            median = shade;
        darker += counts[shade];
    }
    if (lightest - darkest < leastContrast)
        return std::nullopt;

    // Most pixels are paper.
    const bool isPaperDark = median - darkest < lightest - median;
    Shades shades{};
    for (int shade = darkest; shade <= lightest; ++shade) {
        const double lightness =
            double(isPaperDark ? lightest - shade : shade - darkest) / (lightest - darkest);
        shades[shade] = uchar(white * std::pow(lightness, hairlineDarkening));
    }
    return shades;
}

QImage enlarged(const QImage& image)
{
    const double largest = std::sqrt(mostPixels / (double(image.width()) * image.height()));
    const double factor = std::min(pixelsPerPoint / image.devicePixelRatio(), largest);
    return factor > 1 ? image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      : image;
}

} // namespace

TesseractPage TesseractPage::from(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage gray = enlarged(image).convertToFormat(QImage::Format_Grayscale8);
    const std::optional<Shades> shades = printShades(gray);
    if (!shades)
        return {};

    const QSize size = gray.size().grownBy({margin, margin, margin, margin});
    QByteArray pixels(qsizetype(size.width()) * size.height(), char(white));
    for (int y = 0; y < gray.height(); ++y) {
        std::ranges::transform(row(gray, y), pixels.data() + qsizetype(y + margin) * size.width() + margin,
                               [&shades](uchar shade) { return char((*shades)[shade]); });
    }
    return {.file = QString("P5 %1 %2 255\n").arg(size.width()).arg(size.height()).toLatin1() + pixels,
            .content = {QPoint(margin, margin), gray.size()}};
}

} // namespace quillory
