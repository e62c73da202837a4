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
/// In points: the least height of the lines on either side of a valley.
constexpr int lowestLine = 6;
/// How faint, against the lines around it, a row between two lines may be; a row within one line has more
/// ink.
constexpr double valleyShare = 0.5;
/// How many times wider than a line the rows around a valley must be to count as lines of text. It keeps the
/// gaps within a single ideograph, such as that between the parts of 早, from being taken for one.
constexpr int leastLettersPerLine = 4;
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

class InkProfile {
public:
    InkProfile(const QImage& gray, int paper)
        : m_ink(std::size_t(gray.height()))
        , m_left(std::size_t(gray.height()), gray.width())
        , m_right(std::size_t(gray.height()), -1)
    {
        for (int y = 0; y < gray.height(); ++y) {
            const std::span<const uchar> shades = row(gray, y);
            for (int x = 0; x < gray.width(); ++x) {
                const int difference = std::abs(shades[x] - paper);
                if (difference < leastContrast)
                    continue;
                m_ink[y] += difference;
                m_left[y] = std::min(m_left[y], x);
                m_right[y] = std::max(m_right[y], x);
            }
        }
    }

    /// Rows that part lines of text whose letters touch, which Tesseract would read as one line.
    std::vector<int> valleys(int lowest) const
    {
        std::vector<int> found;
        for (auto start = m_ink.begin(); start != m_ink.end();) {
            const auto end = std::find(start, m_ink.end(), 0.0);
            split(int(start - m_ink.begin()), int(end - m_ink.begin()), lowest, found);
            start = end == m_ink.end() ? end : end + 1;
        }
        return found;
    }

private:
    void split(int start, int end, int lowest, std::vector<int>& found) const
    {
        if (end - start < 2 * lowest + 1)
            return;
        const auto middle =
            std::ranges::min_element(m_ink.begin() + start + lowest, m_ink.begin() + end - lowest);
        const int valley = int(middle - m_ink.begin());
        const double lines = std::min(median(start, valley), median(valley + 1, end));
        const int width = *std::max_element(m_right.begin() + start, m_right.begin() + end) -
                          *std::min_element(m_left.begin() + start, m_left.begin() + end);
        if (*middle > valleyShare * lines ||
            width < leastLettersPerLine * std::max(valley - start, end - valley))
            return;
        found.push_back(valley);
        split(start, valley, lowest, found);
        split(valley + 1, end, lowest, found);
    }

    double median(int start, int end) const
    {
        std::vector<double> inks(m_ink.begin() + start, m_ink.begin() + end);
        std::ranges::nth_element(inks, inks.begin() + inks.size() / 2);
        return inks[inks.size() / 2];
    }

    std::vector<double> m_ink;
    std::vector<int> m_left;
    std::vector<int> m_right;
};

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

    // Lines whose letters touch are moved apart, where the rows between them are faintest: at the screen's
    // resolution. Cutting there instead would cut off the letters' ends.
    const double factor = double(gray.height()) / original.height();
    const int spread = qRound(2 * factor);
    std::vector<int> cuts;
    for (const int valley : InkProfile(original, Histogram(original).paper())
                                .valleys(qRound(lowestLine * original.devicePixelRatio())))
        cuts.push_back(qRound((valley + 0.5) * factor));
    std::ranges::sort(cuts);

    const QSize content(gray.width(), gray.height() + spread * int(cuts.size()));
    const QSize size = content.grownBy({margin, margin, margin, margin});
    QByteArray pixels(qsizetype(size.width()) * size.height(), char(white));
    for (int y = 0, top = margin; y < gray.height(); ++y, ++top) {
        top += spread * int(std::ranges::count(cuts, y));
        std::ranges::transform(row(gray, y), pixels.data() + qsizetype(top) * size.width() + margin,
                               [&printed](uchar shade) { return printed[shade]; });
    }
    pages.append({.file = QString("P5 %1 %2 255\n").arg(size.width()).arg(size.height()).toLatin1() + pixels,
                  .content = {QPoint(margin, margin), content}});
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
