#include "Presentation/HUD/StaggeredRowEffect.h"

#include "Presentation/HUD/MotionTokens.h"

#include <QPainter>
#include <QWidget>

namespace quillory {

StaggeredRowEffect::StaggeredRowEffect(QWidget* row)
{
    row->setGraphicsEffect(this);
}

void StaggeredRowEffect::follow(IslandMotion::Rows rows, Duration delay, bool reduceMotion)
{
    using enum IslandMotion::Rows;
    const bool isLeaving = rows == retracting;
    m_hiddenBlur = reduceMotion ? 0
                   : isLeaving  ? MotionTokens::retractBlurRadius
                                : MotionTokens::initialBlurRadius;
    m_hiddenOffset = reduceMotion || isLeaving ? 0 : MotionTokens::initialContentOffsetY;

    if (rows == hidden)
        m_presence.set(0);
    else if (reduceMotion)
        m_presence.animateTo(isLeaving ? 0 : 1, Animation::linear(200ms));
    else if (isLeaving)
        m_presence.animateTo(0, MotionTokens::contentFadeOutAnimation());
    else
        m_presence.animateTo(1, MotionTokens::contentFadeInAnimation().delayed(delay));
}

void StaggeredRowEffect::setIslandOpacity(qreal opacity)
{
    if (std::exchange(m_islandOpacity, opacity) != opacity)
        refresh();
}

QRectF StaggeredRowEffect::boundingRectFor(const QRectF& source) const
{
    return source.adjusted(0, 0, 0, MotionTokens::initialContentOffsetY);
}

void StaggeredRowEffect::draw(QPainter* painter)
{
    const qreal absence = 1 - std::clamp<qreal>(m_presence(), 0, 1);
    const qreal opacity = (1 - absence) * m_islandOpacity;
    if (opacity <= 0)
        return;

    QPoint origin;
    QImage row = sourcePixmap(Qt::LogicalCoordinates, &origin, NoPad).toImage();
    if (row.isNull())
        return;
    const QRectF target(origin + QPointF(0, absence * m_hiddenOffset), row.deviceIndependentSize());
    // Shrinking the picture and stretching it back is blur enough for a fifth of a second, and cheap.
    if (const qreal blur = absence * m_hiddenBlur; blur > 0.25)
        row = row.scaled((target.size() / (1 + blur)).toSize().expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);

    painter->save();
    painter->setOpacity(opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, row);
    painter->restore();
}

void StaggeredRowEffect::refresh()
{
    setEnabled(m_presence() < 1 || m_islandOpacity < 1);
    update();
}

} // namespace quillory
