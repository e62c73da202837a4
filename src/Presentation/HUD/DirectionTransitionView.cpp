/*
 * Paints a button made of a badge for the language mode and a text for the translation direction.
 * An observation passes each new direction to showDirection(), which keeps the old text and runs a
 * progress from 0 to 1; paintEvent() derives the opacity and offset of both texts from it. The
 * same observation renews the texts for tool tip and accessibility.
 */
#include "Presentation/HUD/DirectionTransitionView.h"

#include "Presentation/HUD/HUDColor.h"
#include "Presentation/HUD/HUDStyleSheet.h"
#include "Presentation/HUD/MotionTokens.h"
#include "Presentation/Theme/Fonts.h"
#include "Support/Observation.h"

#include <QPainter>

namespace quillory {

namespace {

constexpr qreal fontSize = 11.5;
constexpr qreal gap = 6;

QFont badgeFont()
{
    return systemFont(8, QFont::DemiBold);
}

} // namespace

DirectionTransitionView::DirectionTransitionView(const HUDContext& context) : m_context(context)
{
    setFont(systemFont(fontSize));
    setStyleSheet(hudToolTipStyleSheet());
    // A click must not move the focus here from the widget that has it.
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint when the pointer enters or leaves, which the text colour in drawDirection()
    // relies on.
    setAttribute(Qt::WA_Hover);
    // The view may be squeezed below its size hint but never stretched; drawDirection() copes with
    // the lack of room.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this,
            [this] { m_context.send(HUDViewAction::ChooseLanguages{}); });

    observe(this, [this] { setEnabled(!m_context.presentation.displayedPhase().is<HUDPhase::Loading>()); });
    observe(this, [this] {
        describe();
        showDirection(m_context.presentation.direction());
    });
}

QSize DirectionTransitionView::sizeHint() const
{
    // Measures the outgoing text as well, so that it is not squeezed while it fades. A badge 30
    // wide and a text of 50.3 give ceil(86.3) + 1 = 88.
    const QFontMetricsF metrics(font());
    const qreal text =
        std::max(metrics.horizontalAdvance(m_direction), metrics.horizontalAdvance(m_previousDirection));
    return {qCeil(badgeSize().width() + gap + text) + 1, qCeil(badgeSize().height())};
}

void DirectionTransitionView::describe()
{
    const LanguageStore& language = m_context.language;
    const QString direction = m_context.presentation.direction();
    const bool isManual = m_context.presentation.languageMode() == HUDLanguageMode::manual;
    const QString mode = language.string(isManual ? "hud.languages.mode.manual" : "hud.languages.mode.auto");
    const QString open = language.string("hud.languages.open");
    const QString undetermined = language.string("hud.language.undetermined");
    // A direction that begins with AUTO has no known source language yet, and the descriptions say
    // so.
    const bool isUndetermined = direction.startsWith("AUTO");

    setAccessibleName(mode + ", " + direction);
    setAccessibleDescription(isUndetermined ? undetermined + ". " + open : open);
    setToolTip(language.string("hud.languages.mode.title") + ": " + mode + ". " +
               (isUndetermined ? undetermined : open));
}

void DirectionTransitionView::showDirection(const QString& direction)
{
    if (direction != m_direction) {
        // A change during a transition drops the older text and starts again from 0 with the
        // latest two. A hidden view has nothing to slide out and goes straight to 1.
        m_previousDirection = isVisible() ? m_direction : QString();
        m_direction = direction;
        m_progress.set(isVisible() ? 0 : 1);
        if (isVisible())
            m_progress.animateTo(1, MotionTokens::directionTransitionAnimation());
    }
    // Needed even for the same direction: a change of mode alone swaps the badge, whose width
    // depends on its text.
    updateGeometry();
    update();
}

void DirectionTransitionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF badge(QPointF(0, (height() - badgeSize().height()) / 2), badgeSize());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.09F));
    painter.drawRoundedRect(badge, badge.height() / 2, badge.height() / 2);
    painter.setFont(badgeFont());
    painter.setPen(m_context.presentation.languageMode() == HUDLanguageMode::manual ? HUDColor::secondary
                                                                                    : HUDColor::accent);
    painter.drawText(badge, Qt::AlignCenter, badgeText());

    // With reduced motion the texts only fade. Otherwise, at progress 0.25, the old one has
    // opacity 0.75 and offset -slide / 4, the new one 0.25 and slide * 3 / 4.
    const qreal slide = m_context.reduceMotion() ? 0 : MotionTokens::directionTransitionOffsetY;
    drawDirection(painter, m_previousDirection, 1 - m_progress(), -slide * m_progress());
    drawDirection(painter, m_direction, m_progress(), slide * (1 - m_progress()));
}

void DirectionTransitionView::drawDirection(QPainter& painter, const QString& direction, qreal opacity,
                                            qreal offsetY) const
{
    // An empty text would also make the division below one by zero.
    if (opacity <= 0 || direction.isEmpty())
        return;
    const QRectF space = QRectF(rect()).adjusted(badgeSize().width() + gap, offsetY, 0, offsetY);
    // A text 100 wide in a space of 80 is drawn at 11.5 * 0.8 = 9.2. Below 0.6 it shrinks no
    // further and is elided instead; the extra pixel there allows for a scaled font that measures
    // slightly wider than calculated.
    const qreal scale =
        std::clamp(space.width() / QFontMetricsF(font()).horizontalAdvance(direction), 0.6, 1.0);
    painter.setFont(systemFont(fontSize * scale));
    painter.setOpacity(opacity);
    painter.setPen(underMouse() && isEnabled() ? HUDColor::text : HUDColor::secondary);
    painter.drawText(space, Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(painter.font()).elidedText(direction, Qt::ElideRight, space.width() + 1));
}

QString DirectionTransitionView::badgeText() const
{
    return m_context.presentation.languageMode() == HUDLanguageMode::manual ? "FIX" : "AUTO";
}

QSizeF DirectionTransitionView::badgeSize() const
{
    return QFontMetricsF(badgeFont()).size(Qt::TextSingleLine, badgeText()).grownBy({5, 3, 5, 3});
}

} // namespace quillory
