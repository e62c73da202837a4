/*
 * Paints a turning arc or a bar, driven by one endless animation from 0 to 1 that asks for a
 * repaint with each value. setFraction() starts or stops the animation, and showEvent() calls it
 * again with the stored fraction, because it starts nothing while the widget is hidden.
 */
#include "Presentation/Settings/Controls/SettingsProgress.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"

#include <algorithm>

namespace quillory {

SettingsProgress::SettingsProgress(Shape shape) : m_shape(shape)
{
    if (shape == Shape::spinner)
        setFixedSize(16, 16);
    else
        setFixedHeight(6);
    m_cycle.setStartValue(0.0);
    m_cycle.setEndValue(1.0);
    m_cycle.setDuration(shape == Shape::spinner ? 900 : 1400);
    m_cycle.setLoopCount(-1);
    connect(&m_cycle, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void SettingsProgress::setFraction(std::optional<qreal> fraction)
{
    m_fraction = fraction;
    if (fraction)
        m_cycle.stop();
    else if (isVisible())
        m_cycle.start();
    update();
}

void SettingsProgress::showEvent(QShowEvent*)
{
    setFraction(m_fraction);
}

void SettingsProgress::hideEvent(QHideEvent*)
{
    m_cycle.stop();
}

void SettingsProgress::paintEvent(QPaintEvent*)
{
    if (m_shape == Shape::spinner)
        paintSpinner();
    else
        paintBar();
}

void SettingsProgress::paintSpinner()
{
    SettingsPainter painter(this);
    const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(painter.color(Ink::separator), 2));
    painter.drawEllipse(ring);
    painter.setPen(QPen(painter.color(Ink::accent), 2, Qt::SolidLine, Qt::RoundCap));
    constexpr int fullTurn = 360 * 16;
    // Qt counts arcs in sixteenths of a degree, anticlockwise, so the minus turns the arc
    // clockwise. At a cycle of 0.25 it starts at -1440, which is -90 degrees, and spans 120.
    painter.drawArc(ring, int(-m_cycle.currentValue().toReal() * fullTurn), fullTurn / 3);
}

void SettingsProgress::paintBar()
{
    SettingsPainter painter(this);
    const qreal radius = height() / 2.0;
    painter.fillRounded(rect(), radius, painter.color(Ink::separator));

    constexpr qreal runnerLength = 0.3;
    // Without a fraction, the runner's end travels to 1.3, so that it has left on the right before
    // the cycle restarts. At a cycle of 0.5 the end is 0.65, and the runner covers 0.35 to 0.65 of
    // the width.
    const qreal end = m_fraction.value_or(m_cycle.currentValue().toReal() * (1 + runnerLength));
    const qreal left = m_fraction ? 0 : std::max(0.0, end - runnerLength) * width();
    const qreal right = std::clamp(end, 0.0, 1.0) * width();
    painter.fillRounded(QRectF(left, 0, right - left, height()), radius, painter.color(Ink::accent));
}

} // namespace quillory
