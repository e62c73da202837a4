/*
 * Links the editor's height to the row's and plays the shake. The editor's measured height goes to
 * the shared input height, which sets the row's fixed height; the resize then places the editor. A
 * rise in the shake count animates a value that places the editor again, shifted sideways.
 */
#include "Presentation/HUD/HUDInputRow.h"

#include "Presentation/HUD/HUDColor.h"
#include "Presentation/HUD/MotionTokens.h"
#include "Presentation/Theme/Fonts.h"
#include "Support/Observation.h"

#include <cmath>
#include <numbers>

namespace quillory {

HUDInputRow::HUDInputRow(const HUDContext& context)
    : m_context(context)
    , m_editor(new HUDInputEditor(context))
{
    constexpr int lineHeight = HUDPresentation::minimumInputHeight;
    constexpr int tallest = HUDPresentation::maximumInputHeight;
    HUDPresentation& hud = context.presentation;
    m_editor->setParent(this);
    m_editor->setEditorStyle(
        {systemFont(24, QFont::Medium), HUDColor::text, lineHeight, tallest / lineHeight});

    observe(this, [this] {
        m_editor->setPlaceholderText(m_context.language.string("hud.input.placeholder"));
        m_editor->setAccessibleName(m_editor->placeholderText());
    });
    observe(this, onChange([this] { return m_editor->measuredHeight(); },
                           [&hud](int height) {
                               if (hud.state().phase.is<HUDPhase::Input>())
                                   hud.inputHeight = height;
                           }));
    // The unary plus makes temporaries of the constants: std::clamp takes references, which would
    // otherwise require the lambda to capture them.
    observe(this,
            [this, &hud] { setFixedHeight(std::clamp(qRound(hud.inputHeight()), +lineHeight, +tallest)); });
    observe(this, onChange([&hud] { return hud.inputShakeCycles(); },
                           [this](qreal shakes) {
                               shakes > 0 ? m_shakes.animateTo(shakes, Animation::linear(400ms))
                                          : m_shakes.set(0);
                           }));
}

void HUDInputRow::placeEditor()
{
    constexpr qreal swingsPerShake = 3;
    qreal amplitude = 0;
    untracked([&] { amplitude = MotionTokens::inputShakeOffset(m_context.reduceMotion()); });
    // Whole counts end at rest: one shake gives sin(6π) = 0. A twelfth of a shake gives sin(π/2) =
    // 1, the full amplitude.
    const int offset = qRound(amplitude * std::sin(m_shakes() * 2 * std::numbers::pi * swingsPerShake));
    m_editor->setGeometry(contentsRect().translated(offset, 0));
}

} // namespace quillory
