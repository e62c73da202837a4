/*
 * Draws bars that swing in height beside a label, and toggles speech on a click. The ticker runs
 * from show to hide unless motion is reduced, and its elapsed time sets the height of each bar.
 */
#include "Presentation/HUD/SpeechIndicatorView.h"

#include "Presentation/Theme/Animation.h"
#include "Support/Observation.h"

#include <QPainter>

namespace quillory {

namespace {

struct SpeechBar {
    qreal restingHeight;
    qreal swungHeight;
    Duration delay;

    qreal height(Duration elapsed) const
    {
        constexpr Duration swing = 450ms;
        // A cycle is a swing out and back, 900 ms, and min() below folds its second half onto the
        // first. The bar with the 120 ms delay is at 6 after 570 ms and back at 14 after 1020 ms.
        // Until its delay is over, the clamp holds a bar at rest.
        const Duration time = std::max(elapsed - delay, 0ms) % (2 * swing);
        return std::lerp(restingHeight, swungHeight,
                         Animation::easeInOut(swing).progress(std::min(time, 2 * swing - time)));
    }
};

constexpr SpeechBar bars[]{{6, 15, 0ms}, {14, 6, 120ms}, {7, 14, 240ms}};
/// Also the space between two bars.
constexpr int barWidth = 3;
// Three bars and the two spaces between them: 5 * 3 = 15.
constexpr int barsWidth = (2 * std::size(bars) - 1) * barWidth;

} // namespace

SpeechIndicatorView::SpeechIndicatorView(const HUDContext& context)
    : HUDHint([context] { context.send(HUDPanelAction::toggleSpeech); })
    , m_context(context)
{
    observe(this, [this] { setFace({.title = m_context.language.string("hud.hint.speaking")}); });
}

QSize SpeechIndicatorView::sizeHint() const
{
    // Must match the width that paintEvent() hands to draw().
    return HUDHint::sizeHint() + QSize(barsWidth + gap, 0);
}

void SpeechIndicatorView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(painter, face(), barsWidth + gap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(HUDColor::accent);
    for (qreal left = 0; const SpeechBar& bar : bars) {
        const qreal length = bar.height(m_pulse.elapsed());
        painter.drawRoundedRect(QRectF(left, (height() - length) / 2, barWidth, length), 1.5, 1.5);
        left += 2 * barWidth;
    }
}

void SpeechIndicatorView::showEvent(QShowEvent*)
{
    // Read once per show: a change of the setting takes effect the next time the view appears.
    if (!m_context.reduceMotion())
        m_pulse.start();
}

} // namespace quillory
