#include "Presentation/Theme/Symbols.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace quillory {

QPixmap symbolPixmap(const QString& name, QSizeF size, const QColor& tint, qreal devicePixelRatio)
{
    const QSize pixels = (size * devicePixelRatio).toSize();
    const QString key = QStringLiteral("symbol %1 %2 %3 %4 %5")
                            .arg(name, tint.name(QColor::HexArgb))
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (pixels.isEmpty() || QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(pixels);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/symbols/%1.svg").arg(name));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&pixmap);
    renderer.render(&painter, pixmap.rect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), tint);
    painter.end();

    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void drawSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& tint)
{
    painter.drawPixmap(rect.topLeft(),
                       symbolPixmap(name, rect.size(), tint, painter.device()->devicePixelRatioF()));
}

QIcon symbolIcon(const QString& name, const QColor& tint)
{
    QIcon icon;
    for (const qreal side : {16, 24, 32, 48, 64})
        icon.addPixmap(symbolPixmap(name, {side, side}, tint, 1));
    return icon;
}

} // namespace quillory
