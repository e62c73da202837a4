/*
 * Cross-fades between the copy hint and its confirmation, and sends the copy action when
 * triggered. One observation turns the presentation's copied state into an opacity, from which
 * paintEvent() mixes the two faces.
 */
#include "Presentation/HUD/CopyFeedbackView.h"

#include "Presentation/HUD/MotionTokens.h"
#include "Support/Observation.h"

#include <QPainter>

namespace quillory {

CopyFeedbackView::CopyFeedbackView(const HUDContext& context)
    : HUDHint([context] { context.send(HUDPanelAction::copyTranslation); })
{
    observe(this, [this, context] {
        const bool isCopied = context.presentation.isCopied();
        // Both faces are rebuilt on each run, because sizeHint() and paintEvent() use both
        // whichever one is current.
        m_copy = {"⌘C", context.language.string("hud.hint.copy")};
        m_copied = {"✓", context.language.string("hud.hint.copied"), HUDColor::accent, HUDColor::accent};
        setFace(isCopied ? m_copied : m_copy);
        if (isVisible())
            m_copiedOpacity.animateTo(isCopied,
                                      MotionTokens::copyFeedbackFadeAnimation(context.reduceMotion()));
        else
            m_copiedOpacity.set(isCopied);
    });
}

void CopyFeedbackView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(1 - m_copiedOpacity());
    draw(painter, m_copy);
    painter.setOpacity(m_copiedOpacity());
    draw(painter, m_copied);
}

} // namespace quillory
