/*
 * Fills the island's top row, left and right of the camera housing. Each side holds two views with
 * opposite conditions, so that one of them shows: the direction and the status normally, a prompt
 * and a close hint while a screen area is being selected. The constructor binds them to the
 * presentation; place() then fits both sides to a geometry.
 */
#include "Presentation/HUD/HUDHeader.h"

#include "Platform/PlatformWording.h"
#include "Presentation/HUD/DirectionTransitionView.h"
#include "Presentation/HUD/HUDBinding.h"
#include "Presentation/HUD/HUDHint.h"
#include "Presentation/HUD/HUDLabel.h"
#include "Presentation/Theme/Fonts.h"

namespace quillory {

namespace {

constexpr qreal fontSize = 11.5;

HUDLabel* makeLine(const QColor& color, Qt::Alignment alignment, std::function<QString()> text)
{
    auto* label = showing(new HUDLabel(systemFont(fontSize), color), std::move(text));
    label->setLineLimit(1);
    label->setAlignment(alignment);
    // At so great a width nothing wraps, so this is the height of a single line.
    label->setFixedHeight(label->heightForWidth(QWIDGETSIZE_MAX / 2));
    return label;
}

} // namespace

HUDHeader::HUDHeader(const HUDContext& context)
{
    const HUDPresentation& hud = context.presentation;
    const LanguageStore& language = context.language;
    // These closures outlive the constructor. What they refer to belongs to the context, which
    // outlives the views.
    const auto isCompact = [&hud] { return hud.displayedPhase().is<HUDPhase::ScreenshotSelection>(); };

    auto* left = stackIn<QHBoxLayout>(m_left, 0);
    addWhile(left, new DirectionTransitionView(context), std::not_fn(isCompact), Qt::AlignLeft);
    addWhile(left,
             makeLine(HUDColor::secondary, Qt::AlignLeft,
                      [&language] { return language.string("hud.ocr.select_area"); }),
             isCompact);

    const auto status = [&hud, &language] {
        return hud.state().isPinned ? language.string("hud.status.pinned")
                                    : PlatformWording::engines(hud.source());
    };
    auto* close = new HUDHint([context] { context.send(HUDPanelAction::close); }, fontSize);
    close->setFace({.key = "esc"});
    // The face shows only a key, so the purpose has to be given to screen readers separately.
    observe(close, [close, &language] { close->setAccessibleName(language.string("hud.hint.close")); });
    auto* right = stackIn<QHBoxLayout>(m_right, 0);
    // AlignAbsolute asks for the right edge even in a right-to-left layout.
    addWhile(right, makeLine(HUDColor::tertiary, Qt::AlignRight | Qt::AlignAbsolute, status),
             std::not_fn(isCompact));
    addWhile(right, close, isCompact, Qt::AlignRight);
}

void HUDHeader::place(const DisplayGeometry& geometry)
{
    const int height = qRound(geometry.topRowHeight);
    const auto inner = [](const QRectF& area) {
        return std::max(qRound(area.width()) - HUDContext::sidePadding, 0);
    };
    setFixedHeight(height);
    // The padding is taken off the outer ends only. For an island 480 wide without a notch, the
    // left side runs from 26 to 240 and the right from 240 to 454.
    m_left->setGeometry(HUDContext::sidePadding, 0, inner(geometry.topRowLeft), height);
    m_right->setGeometry(qRound(geometry.topRowRight.left()), 0, inner(geometry.topRowRight), height);
}

} // namespace quillory
