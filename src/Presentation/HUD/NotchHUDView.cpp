#include "Presentation/HUD/NotchHUDView.h"

#include "Presentation/HUD/HUDBinding.h"
#include "Presentation/HUD/HUDHeader.h"
#include "Presentation/HUD/HUDHints.h"
#include "Presentation/HUD/HUDScrollContent.h"
#include "Presentation/HUD/MotionTokens.h"
#include "Presentation/HUD/StaggeredRowEffect.h"

namespace quillory {

NotchHUDView::NotchHUDView(const HUDContext& context, const IslandMotion& motion, QWidget* parent)
    : QWidget(parent)
    , m_header(new HUDHeader(context))
{
    const HUDPresentation& hud = context.presentation;
    const auto hasBody = [&hud] { return !hud.displayedPhase().is<HUDPhase::ScreenshotSelection>(); };
    auto* content = new HUDScrollContent(context);
    auto* hints = new HUDHints(context);

    auto* column = stackIn(this, 0);
    column->addWidget(m_header, 0, Qt::AlignTop);
    addWhile(column, content, hasBody);
    addWhile(column, hints, [hasBody, &hud] { return hasBody() && !hud.showsLanguageChooser(); });
    column->setStretchFactor(content, 1);

    // The header and the hints hold the copy, speech and direction feedback, which the retraction itself sets
    // moving. The content is laid out once, and only the placeholders' shimmer and the editor's caret move.
    const auto isContentStill = [&hud] {
        return !hud.displayedPhase().is<HUDPhase::Loading, HUDPhase::Input>();
    };
    m_effects = {new StaggeredRowEffect(m_header), new StaggeredRowEffect(content, isContentStill),
                 new StaggeredRowEffect(hints)};
    observe(this, [this, context, &motion] {
        const bool reduceMotion = context.reduceMotion();
        for (int row = 0; StaggeredRowEffect * effect : m_effects)
            effect->follow(motion.rows(), row++ * MotionTokens::contentStagger(reduceMotion), reduceMotion);
    });
}

void NotchHUDView::layOut(const DisplayGeometry& geometry)
{
    m_header->place(geometry);
    setGeometry(geometry.bodyRectInWidget());
}

void NotchHUDView::showFrame(const QRectF& island, qreal opacity)
{
    // Unlike a move or a resize, a new mask has Qt paint only what it uncovers. The island is never smaller
    // than its pill, so the mask is never empty, which would show everything.
    setMask(island.toRect().translated(-pos()));
    for (StaggeredRowEffect* effect : m_effects)
        effect->setIslandOpacity(opacity);
}

} // namespace quillory
