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

void IslandShadow::paint(QPainter& painter, const QRegion& dirty, const Shape& shape)
{
    if (std::exchange(m_shape, shape) != shape)
        render();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Clipped to a single rectangle, a picture is copied row by row; clipped to a region, pixel by pixel.
    for (const QRect& part : visibleRegion() & dirty) {
        painter.setClipRect(part);
        painter.drawImage(part.topLeft(), m_image, part);
    }
    painter.restore();
}

QRect IslandShadow::coveredBy(const QRectF& island)
{
    // With room for the rounded corners, even as a spring overshoots.
    constexpr int cornerRoom = 40;
    return island.toRect().adjusted(2, 0, -2, -cornerRoom);
}

QRegion IslandShadow::visibleRegion() const
{
    return QRegion(QRect({}, m_shape.canvas)) - coveredBy(m_shape.island);
}

void IslandShadow::render()
{
    if (m_image.size() != m_shape.canvas)
        m_image = QImage(m_shape.canvas, QImage::Format_ARGB32_Premultiplied);

    // The two scales multiply to 32 bits, whose top byte is the alpha of a black pixel.
    const QRectF caster = m_shape.island.translated(0, m_shape.offsetY);
    const auto columns = blurredSpan(m_image.width(), caster.left(), caster.right(), m_shape.radius, 0xFFFF);
    const auto rows = blurredSpan(m_image.height(), caster.top(), caster.bottom(), m_shape.radius,
                                  0xFFFF * m_shape.opacity);
    for (const QRect part : visibleRegion()) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
            const quint32 row = rows[y];
            for (int x = part.left(); x <= part.right(); ++x)
                line[x] = (columns[x] * row) & 0xFF000000;
        }
    }
}

} // namespace quillory
