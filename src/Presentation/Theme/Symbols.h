#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>

namespace quillory {

// A symbol is one of our drawings, resources/symbols/<name>.svg. Only its coverage counts: it is painted in
// the tint, whatever its own colours, and fitted into the centre of the space that it is given.

QPixmap symbolPixmap(const QString& name, QSizeF size, const QColor& tint, qreal devicePixelRatio);
void drawSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& tint);
QIcon symbolIcon(const QString& name, const QColor& tint);

} // namespace quillory
