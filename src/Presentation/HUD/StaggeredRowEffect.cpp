/*
 * Fades, blurs and shifts one row of the island as it comes and goes. follow() turns the rows'
 * state into a target for m_presence, from 0 for absent to 1 for present, and setIslandOpacity()
 * adds the fade of the whole island. draw() combines both and paints the row from a picture of it,
 * which is reused between frames only while a still row leaves.
 */
#include "Presentation/HUD/StaggeredRowEffect.h"

#include "Presentation/HUD/MotionTokens.h"

#include <QPainter>
#include <QWidget>

namespace quillory {

namespace {

/// Shrinking a picture and stretching it back is blur enough for a fifth of a second.
QPixmap blurred(const QPixmap& picture, qreal radius)
{
    // In logical pixels, so the blur looks the same at any screen density. A row of 300 x 40 at
    // radius 4 goes down to 75 x 10; the lower bound keeps a thin row from vanishing.
    const QSize small = (picture.deviceIndependentSize() / radius).toSize().expandedTo({1, 1});
    QPixmap result(picture.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(result.rect(), picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.end();
    // Set only after painting: until then result.rect() and the painter's coordinates are both in
    // device pixels.
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

} // namespace

StaggeredRowEffect::StaggeredRowEffect(QWidget* row, std::function<bool()> isStill)
    : m_row(*row)
    , m_isStill(std::move(isStill))
{
    // The row owns the effect from here on.
    row->setGraphicsEffect(this);
}

void StaggeredRowEffect::follow(IslandMotion::Rows rows, Duration delay, bool reduceMotion)
{
    using enum IslandMotion::Rows;
    const bool isLeaving = rows == retracting;
    if (std::exchange(m_isLeaving, isLeaving) != isLeaving)
        forgetPictures();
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
    // Room for the row where it is drawn below its place.
    return source.adjusted(0, 0, 0, MotionTokens::initialContentOffsetY);
}

void StaggeredRowEffect::draw(QPainter* painter)
{
    const qreal absence = 1 - std::clamp<qreal>(m_presence(), 0, 1);
    const qreal opacity = (1 - absence) * m_islandOpacity;
    if (opacity <= 0)
        return;

    // Qt renders the row afresh for every frame of the effect.
    if (!m_isLeaving || !m_isStill || !m_isStill() || m_sharp.isNull()) {
        m_sharp = sourcePixmap(Qt::LogicalCoordinates, &m_origin, NoPad);
        // Made from the old sharp picture, so it must go with it.
        m_blurred = {};
    }
    if (m_sharp.isNull())
        return;
    // Half present while it appears, on an opaque island, the row sits 3 pixels low, and its sharp
    // and blurred pictures are each drawn at 0.5 * 0.5 = 0.25.
    const QPoint origin = m_origin + QPoint(0, qRound(absence * m_hiddenOffset));

    // Blurring anew for every frame would take too long, so the sharp picture fades into one blurred copy.
    const qreal blur = m_hiddenBlur > 0 ? absence : 0;
    painter->save();
    painter->setOpacity(opacity * (1 - blur));
    painter->drawPixmap(origin, m_sharp);
    if (blur > 0) {
        if (m_blurred.isNull())
            m_blurred = blurred(m_sharp, m_hiddenBlur);
        painter->setOpacity(opacity * blur);
        painter->drawPixmap(origin, m_blurred);
    }
    painter->restore();
}

void StaggeredRowEffect::forgetPictures()
{
    m_sharp = {};
    m_blurred = {};
}

void StaggeredRowEffect::refresh()
{
    // A row that is fully present and opaque is painted directly, without the detour through a
    // picture.
    setEnabled(m_presence() < 1 || m_islandOpacity < 1);
    if (!m_presence.isMoving())
        forgetPictures();
    // Through the parent, because update() would have the row drawn again although it has not changed.
    m_row.parentWidget()->update(boundingRectFor(m_row.geometry()).toRect());
}

} // namespace quillory
