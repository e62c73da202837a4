/*
 * Paints a rounded bar and, while its ticker runs, a soft highlight that crosses it; showing the
 * widget ties the ticker to the reduced-motion setting, and hiding it undoes that.
 */
#include "Presentation/HUD/HUDShimmerBone.h"

#include "Presentation/HUD/MotionTokens.h"

#include <QPainter>

namespace quillory {

HUDShimmerBone::HUDShimmerBone(const HUDContext& context, QSize size) : m_context(context)
{
    setMaximumWidth(size.width());
    setFixedHeight(size.height());
}

void HUDShimmerBone::paintEvent(QPaintEvent*)
{
    constexpr qreal cornerRadius = 4;
    constexpr Duration period = 1200ms;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(MotionTokens::shimmerBaseColor);
    painter.drawRoundedRect(rect(), cornerRadius, cornerRadius);
    if (!m_sweep.isRunning())
        return;

    const qreal phase = qreal((m_sweep.elapsed() % period).count()) / period.count();
    const qreal band = std::max<qreal>(60, 0.4 * width());
    // The band starts and ends wholly outside the bar, so its jump back is not seen. At width 200
    // it is 80 wide: after 300 ms the phase is 0.25 and left is 360 * 0.25 - 80 = 10.
    const qreal left = (2 * band + width()) * phase - band;
    QLinearGradient highlight(left, 0, left + band, 0);
    for (const auto& [position, alpha] : {std::pair{0.0, 0.0F}, {0.5, 0.85F}, {1.0, 0.0F}}) {
        QColor color = MotionTokens::shimmerHighlightColor;
        color.setAlphaF(alpha);
        highlight.setColorAt(position, color);
    }
    painter.setBrush(highlight);
    painter.drawRoundedRect(rect(), cornerRadius, cornerRadius);
}

void HUDShimmerBone::showEvent(QShowEvent*)
{
    m_motionSetting = Observation([this] {
        MotionTokens::shimmerEnabled(m_context.reduceMotion()) ? m_sweep.start() : m_sweep.stop();
        update();
    });
}

void HUDShimmerBone::hideEvent(QHideEvent*)
{
    // Ended first, so that a change of the setting cannot start the sweep of a hidden bar.
    m_motionSetting = {};
    m_sweep.stop();
}

} // namespace quillory
