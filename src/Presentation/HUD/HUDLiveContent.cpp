/*
 * Draws the black island with its shadow and ties it to the model and the display. A size
 * requested by the model goes to the display controller; the resulting geometry comes back through
 * handleGeometryChange, which stores the target size, lays out the rows and starts the morph. Each
 * motion step calls showFrame, which derives the island's rectangle, outline and opacity and
 * requests a repaint, and paintEvent draws from those values.
 */
#include "Presentation/HUD/HUDLiveContent.h"

#include "Presentation/HUD/MotionTokens.h"
#include "Presentation/HUD/NotchHUDShape.h"
#include "Presentation/HUD/NotchHUDView.h"

#include <QHideEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>

namespace quillory {

HUDLiveContent::HUDLiveContent(const HUDContext& context, DisplayGeometryController& display, Clock& clock)
    : m_context(context)
    , m_motion(clock, [this] { showFrame(); })
{
    const HUDPresentation& hud = context.presentation;
    const auto requestedSize = [&hud] {
        // A closing island keeps the size that it had.
        return hud.state().phase.is<HUDPhase::Retracting, HUDPhase::Hidden>()
                   ? std::nullopt
                   : std::optional(hud.presentationSize());
    };
    // The callbacks use the other members, so m_observations is declared last in the class and is
    // therefore destroyed first.
    m_observations.emplace_back(onChange(requestedSize, [&display](const auto& size) {
        if (size)
            display.resize(*size);
    }));
    m_observations.emplace_back(onChange([&display] { return display.geometry(); },
                                         [this](const auto& geometry) { handleGeometryChange(geometry); }));
    m_observations.emplace_back(onChange([&hud] { return hud.state().phase.is<HUDPhase::Retracting>(); },
                                         [this](bool isRetracting) { handleRetraction(isRetracting); }));
}

// Defined here because the header only declares NotchHUDView, and unique_ptr needs the full type
// to delete it.
HUDLiveContent::~HUDLiveContent() = default;

NotchHUDView& HUDLiveContent::view()
{
    // Built on first use, and shown explicitly because a child added to a visible parent stays
    // hidden.
    if (!m_view) {
        m_view = std::make_unique<NotchHUDView>(m_context, m_motion, this);
        m_view->show();
    }
    return *m_view;
}

void HUDLiveContent::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (isComposited()) {
        if (m_motion.opacity() <= 0)
            return;
        const bool reduceMotion = m_context.reduceMotion();
        m_shadow.paint(painter, event->region(),
                       {.canvas = size(),
                        .island = island(),
                        .offsetY = MotionTokens::shadowY(reduceMotion),
                        .radius = MotionTokens::shadowRadius(reduceMotion),
                        .opacity = MotionTokens::shadowOpacity(reduceMotion) * m_motion.opacity()});
        // The shadow already has the motion's opacity in its own value, so the painter's opacity
        // is set only after it.
        painter.setOpacity(m_motion.opacity());
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline(), Qt::black);
}

void HUDLiveContent::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system and must not restart the motion.
    if (!event->spontaneous())
        m_motion.appear(m_size, m_context.reduceMotion());
}

void HUDLiveContent::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous()) {
        m_motion.rest();
        m_shadow.release();
    }
}

void HUDLiveContent::handleGeometryChange(const std::optional<DisplayGeometry>& geometry)
{
    if (!geometry)
        return;
    // Set before the calls below, since island() and the scale in showFrame read it.
    m_size = geometry->frame.size();
    view().layOut(*geometry);
    showFrame();
    if (isVisible())
        m_motion.morph(m_size, m_context.reduceMotion());
}

void HUDLiveContent::handleRetraction(bool isRetracting)
{
    if (!isRetracting)
        return m_motion.resume(m_size, m_context.reduceMotion());

    m_context.presentation.cancelCopyFeedback();
    m_context.presentation.cancelSpeaking();
    m_context.presentation.cancelShake();
    if (isVisible())
        m_motion.retract(m_context.reduceMotion());
}

void HUDLiveContent::showFrame()
{
    // The shape is drawn for the final size and scaled, shoulders and corners with it.
    const QRectF body = island();
    // Centred on x = 0 with its top at y = 0, so that scaling keeps the island at the top edge.
    // With a target of 400 by 200 and a body of 200 by 100, both scales are 0.5 and the shoulders
    // are halved too.
    const QRectF full(-m_size.width() / 2 - NotchHUDShape::shoulder, 0,
                      m_size.width() + 2 * NotchHUDShape::shoulder, m_size.height());
    QTransform placement = QTransform::fromTranslate(body.center().x(), 0);
    // The lower bound of 1 covers the time before the first geometry, when m_size is still
    // invalid.
    placement.scale(body.width() / std::max<qreal>(m_size.width(), 1),
                    body.height() / std::max<qreal>(m_size.height(), 1));
    outline = placement.map(NotchHUDShape::path(full));
    view().showFrame(body, m_motion.opacity());

    // Where the island was black and still is, this frame is the last one, and the rows there are left alone.
    QRegion changed(rect());
    // A change of opacity touches every pixel, so rows are left out only when it is unchanged.
    if (m_motion.opacity() == m_drawn.opacity)
        changed -= IslandShadow::coveredBy(m_drawn.island) & IslandShadow::coveredBy(body);
    m_drawn = {body, m_motion.opacity()};
    update(changed);
}

QRectF HUDLiveContent::island() const
{
    const QSizeF size = m_motion.size();
    return {QPointF(DisplayGeometry::sideMargin + (m_size.width() - size.width()) / 2, 0), size};
}

} // namespace quillory
