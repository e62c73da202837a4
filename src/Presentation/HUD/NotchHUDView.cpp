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

    auto* column = stackIn(m_rows, 0);
    column->addWidget(m_header, 0, Qt::AlignTop);
    addWhile(column, content, hasBody);
    addWhile(column, hints, [hasBody, &hud] { return hasBody() && !hud.showsLanguageChooser(); });
    column->setStretchFactor(content, 1);

    m_effects = {new StaggeredRowEffect(m_header), new StaggeredRowEffect(content),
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
    m_rows->resize(geometry.bodyRectInWidget().size());
}

void NotchHUDView::showFrame(const QRectF& island, qreal opacity)
{
    setGeometry(island.toRect());
    m_rows->move(int(DisplayGeometry::sideMargin) - x(), 0);
    for (StaggeredRowEffect* effect : m_effects)
        effect->setIslandOpacity(opacity);
}

} // namespace quillory
