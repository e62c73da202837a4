#include "Linux/Engines/TesseractPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

namespace quillory {

namespace {

constexpr double pixelsPerPoint = 2;
constexpr double mostPixels = 16e6;
constexpr int margin = 12;
constexpr int leastContrast = 8;
/// Smoothed hairlines are a faint grey, which loses the marks of small kana.
constexpr double hairlineDarkening = 1.6;
/// How much of an image with a single background is of its shade.
constexpr double shareOfPlainPaper = 0.8;
/// In points.
constexpr int widestLetter = 24;
constexpr int white = 255;

std::span<const uchar> row(const QImage& gray, int y)
{
    return {gray.constScanLine(y), std::size_t(gray.width())};
}

class Histogram {
public:
    explicit Histogram(const QImage& gray) : m_total(gray.width() * gray.height())
    {
        for (int y = 0; y < gray.height(); ++y) {
            for (const uchar shade : row(gray, y))
                ++m_counts[shade];
        }
    }

    /// The shade that `share` of the pixels are darker than.
    int shadeAt(double share) const
    {
        const int rank = int(share * (m_total - 1));
        int shade = 0;
        for (int darker = m_counts[0]; darker <= rank; darker += m_counts[shade])
            ++shade;
        return shade;
    }

    /// Most pixels are paper.
    int paper() const { return shadeAt(0.5); }

    double shareOfPaper() const
    {
        const int first = std::max(paper() - leastContrast, 0);
        const int last = std::min(paper() + leastContrast, white);
        return std::accumulate(m_counts.begin() + first, m_counts.begin() + last + 1, 0.0) / m_total;
    }

private:
    std::array<int, white + 1> m_counts{};
    int m_total;
};

/// Which pixels are paper for certain: those in a level stretch of their row that is wider than a letter.
std::vector<bool> findPaper(const QImage& gray)
{
    const int shortest = qRound(widestLetter * gray.devicePixelRatio());
    std::vector<bool> isPaper;
    for (int y = 0; y < gray.height(); ++y) {
        const std::span<const uchar> shades = row(gray, y);
        for (int start = 0, end = 1; end <= gray.width(); ++end) {
            if (end == gray.width() || std::abs(shades[end] - shades[end - 1]) >= leastContrast) {
                isPaper.insert(isPaper.end(), end - start, end - start > shortest);
                start = end;
            }
        }
    }
    return isPaper;
}

/// Each pixel as dark as it differs from the paper above or below it, whichever is nearer.
QImage evenedOut(const QImage& gray)
{
    const std::vector<bool> isPaper = findPaper(gray);
    QImage result = gray.copy();
    result.fill(Qt::white);
    for (int x = 0; x < gray.width(); ++x) {
        int above = -1;
        for (int below = 0; below <= gray.height(); ++below) {
            const bool isEnd = below == gray.height();
            if (!isEnd && !isPaper[std::size_t(below) * gray.width() + x])
                continue;
            for (int y = above + 1; y < below && (above >= 0 || !isEnd); ++y) {
                const int nearer = isEnd || (above >= 0 && y - above <= below - y) ? above : below;
                result.scanLine(y)[x] = uchar(white - std::abs(row(gray, y)[x] - row(gray, nearer)[x]));
            }
            above = below;
        }
    }
    return result;
}

QImage enlarged(const QImage& gray)
{
    const double largest = std::sqrt(mostPixels / (double(gray.width()) * gray.height()));
    const double factor = std::min(pixelsPerPoint / gray.devicePixelRatio(), largest);
    if (factor <= 1)
        return gray;
    return gray.scaled(gray.size() * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(gray.format());
}

/// Adds nothing for an image of one shade.
void addPage(QList<TesseractPage>& pages, const QImage& original)
{
    const QImage gray = enlarged(original);
    const Histogram histogram(gray);
    const int darkest = histogram.shadeAt(0);
    const int lightest = histogram.shadeAt(1);
    if (lightest - darkest < leastContrast)
        return;

    // The ink becomes black and the paper white, whichever of them was the darker.
    const bool isPaperDark = histogram.paper() - darkest < lightest - histogram.paper();
    std::array<char, white + 1> printed{};
    for (int shade = darkest; shade <= lightest; ++shade) {
        const double lightness =
            double(isPaperDark ? lightest - shade : shade - darkest) / (lightest - darkest);
        printed[shade] = char(uchar(white * std::pow(lightness, hairlineDarkening)));
    }

    const QSize size = gray.size().grownBy({margin, margin, margin, margin});
    QByteArray pixels(qsizetype(size.width()) * size.height(), char(white));
    for (int y = 0; y < gray.height(); ++y) {
        std::ranges::transform(row(gray, y), pixels.data() + qsizetype(y + margin) * size.width() + margin,
                               [&printed](uchar shade) { return printed[shade]; });
    }
    pages.append({.file = QString("P5 %1 %2 255\n").arg(size.width()).arg(size.height()).toLatin1() + pixels,
                  .content = {QPoint(margin, margin), gray.size()}});
}

} // namespace

QList<TesseractPage> TesseractPage::candidates(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    QList<TesseractPage> pages;
    addPage(pages, gray);
    if (Histogram(gray).shareOfPaper() < shareOfPlainPaper)
        addPage(pages, evenedOut(gray));
    return pages;
}

} // namespace quillory
