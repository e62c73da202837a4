#include "Presentation/HUD/IslandShadow.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace quillory {

namespace {

/// How much of the span from `start` to `end` falls on each of `count` pixels once blurred, times `scale`.
std::vector<quint32> blurredSpan(int count, qreal start, qreal end, qreal radius, qreal scale)
{
    const qreal spread = radius * std::numbers::sqrt2;
    std::vector<quint32> coverage(count);
    for (int pixel = 0; pixel < count; ++pixel) {
        const qreal centre = pixel + 0.5;
        coverage[pixel] = std::lround(
            scale * (std::erf((centre - start) / spread) - std::erf((centre - end) / spread)) / 2);
    }
    return coverage;
}

} // namespace

const QImage& IslandShadow::image(const Shape& shape)
{
    if (shape == m_shape)
        return m_image;
    m_shape = shape;
    if (m_image.size() != shape.canvas)
        m_image = QImage(shape.canvas, QImage::Format_ARGB32_Premultiplied);

    // The two scales multiply to 32 bits, whose top byte is the alpha of a black pixel.
    const int width = m_image.width();
    const auto columns = blurredSpan(width, shape.caster.left(), shape.caster.right(), shape.radius, 0xFFFF);
    const auto rows = blurredSpan(m_image.height(), shape.caster.top(), shape.caster.bottom(), shape.radius,
                                  0xFFFF * shape.opacity);
    for (int y = 0; y < m_image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        const quint32 row = rows[y];
        for (int x = 0; x < width; ++x)
            line[x] = (columns[x] * row) & 0xFF000000;
    }
    return m_image;
}

} // namespace quillory
