/*
 * Builds the row of hints, pairing each with a condition on the presentation, and keeps
 * visibility, wording and layout current through observers. When a condition's inputs change, its
 * observer shows or hides the hint and then rearranges the row; a resize or a change of language
 * rearranges it too. Clicks go out through the context as actions or a submit.
 */
#include "Presentation/HUD/HUDHints.h"

#include "Presentation/HUD/CopyFeedbackView.h"
#include "Presentation/HUD/HUDStyleSheet.h"
#include "Presentation/HUD/SpeechIndicatorView.h"
#include "Support/Observation.h"

namespace quillory {

HUDHints::HUDHints(const HUDContext& context)
    : m_context(context)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    HUDPresentation& hud = context.presentation;
    const auto isInput = [&hud] { return hud.displayedPhase().is<HUDPhase::Input>(); };
    const auto isResult = [&hud] { return hud.displayedPhase().is<HUDPhase::Result>(); };
    const auto isLoading = [&hud] { return hud.displayedPhase().is<HUDPhase::Loading>(); };
    const auto sending = [context](HUDPanelAction action) {
        return [context, action] { context.send(action); };
    };
    const auto addNewline = [context] {
        context.presentation.draft = context.presentation.draft() + '\n';
        context.send(HUDViewAction::Newline{});
    };

    m_layout->setContentsMargins(HUDContext::sidePadding, 18, HUDContext::sidePadding, 22);
    m_layout->setAlignment(Qt::AlignLeft);
    setStyleSheet(hudToolTipStyleSheet());
    // Ignoring the width hint keeps the hints from forcing the row wider; arrange() fits them into
    // whatever width it gets.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // Above a result, this hint returns once the draft differs from the text that was translated.
    add(makeHint("⏎", "hud.hint.translate", [context] { context.submit(); }),
        [=, &hud] { return isInput() || (isResult() && hud.draft() != hud.originalText()); });
    add(makeHint("⇧⏎", "hud.hint.newline", addNewline), isInput);
    add(new CopyFeedbackView(context), isResult);
    add(makeHint("⌘R", "hud.hint.speak", sending(HUDPanelAction::toggleSpeech)),
        [=, &hud] { return isResult() && !hud.isSpeaking(); });
    add(new SpeechIndicatorView(context), [=, &hud] { return isResult() && hud.isSpeaking(); });
    add(makeHint("⌘R", "hud.hint.retry", sending(HUDPanelAction::retry)),
        [&hud] { return hud.displayedPhase().supportsRetry(); });
    add(makeHint("esc", "hud.hint.cancel", sending(HUDPanelAction::close)), isLoading);
    add(makeHint("esc", "hud.hint.close", sending(HUDPanelAction::close)), std::not_fn(isLoading));

    observe(this, [this] {
        setToolTip(m_context.language.string("hud.hint.focus"));
        arrange();
    });
}

void HUDHints::add(HUDHint* hint, std::function<bool()> isShown)
{
    m_hints.append(hint);
    m_layout->addWidget(hint);
    observe(hint, [this, hint, isShown = std::move(isShown)] {
        const bool shown = isShown();
        // Untracked, so that whatever is read while the widget shows or hides does not become a
        // reason to run this observer again.
        untracked([&] { hint->setVisible(shown); });
        arrange();
    });
}

HUDHint* HUDHints::makeHint(const QString& key, const QString& titleKey, std::function<void()> action) const
{
    auto* hint = new HUDHint(std::move(action));
    observe(hint, [=, &language = m_context.language] { hint->setFace({key, language.string(titleKey)}); });
    return hint;
}

void HUDHints::arrange()
{
    // Spelled-out key names take more room than glyphs, so the row tightens before it gives up.
    constexpr int widestGap = 22, narrowestGap = 10, columnGap = 8;
    int room = width() - 2 * HUDContext::sidePadding;
    // Starts at -1 because n hints have n - 1 gaps. The max() below keeps the division valid with
    // one hint or none.
    int gaps = -1;
    for (const HUDHint* hint : std::as_const(m_hints)) {
        // isHidden() reflects the hint's own state, whereas isVisible() would be false for each
        // hint while the row itself is off screen.
        if (!hint->isHidden()) {
            room -= hint->sizeHint().width();
            ++gaps;
        }
    }
    // With 300 of room, three hints of 80 leave 60 for two gaps: 30, capped to 22. Three of 95
    // leave 15, so 7, which is under 10 and turns the row into a column.
    const int gap = std::min(widestGap, room / std::max(gaps, 1));
    const bool fits = gap >= narrowestGap;
    m_layout->setDirection(fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_layout->setSpacing(fits ? gap : columnGap);
}

} // namespace quillory
