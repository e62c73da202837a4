/*
 * Puts the content of each phase, and the language chooser, as pages into one scrolling column and
 * shows the page that fits the model. addPhase turns a set of phases into a visibility condition,
 * and addPage observes that condition, building the page the first time it holds and afterwards
 * only showing or hiding it. The pages keep themselves current through their own observations. A
 * fade over the viewport marks text that continues beyond an edge, and the scroll position returns
 * to the top when the displayed phase or the draft changes.
 */
#include "Presentation/HUD/HUDScrollContent.h"

#include "Presentation/HUD/HUDBinding.h"
#include "Presentation/HUD/HUDErrorText.h"
#include "Presentation/HUD/HUDHint.h"
#include "Presentation/HUD/HUDInputRow.h"
#include "Presentation/HUD/HUDLabel.h"
#include "Presentation/HUD/HUDLanguageChooser.h"
#include "Presentation/HUD/HUDResult.h"
#include "Presentation/HUD/HUDScrollBar.h"
#include "Presentation/HUD/HUDShimmerBone.h"
#include "Presentation/Theme/Fonts.h"

#include <QKeyEvent>
#include <QPainter>

namespace quillory {

namespace {

constexpr int spacing = 12;
constexpr qreal noteSize = 13.5;
/// The scroll bar stands inside the right padding, so that the text does not wrap anew when it is needed.
constexpr int scrollBarWidth = 20;

/// Lies over the viewport and lets the text run out into the island's black where there is more of it.
class EdgeFade final : public QWidget {
public:
    explicit EdgeFade(QScrollArea* area) : QWidget(area->viewport()), m_bar(area->verticalScrollBar())
    {
        // The overlay covers the whole viewport, so without this it would take the clicks meant
        // for the text.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        stackIn(area->viewport(), 0)->addWidget(this);
        // The lower fade depends on the maximum, which can change while the content stays where it
        // is.
        connect(m_bar, &QScrollBar::rangeChanged, this, [this] { update(); });
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Black at the edge and clear on the inside. The lower fade runs upwards and so has a
        // negative height, which normalized() turns round.
        const auto fade = [&](qreal edge, qreal inside) {
            QLinearGradient gradient(0, edge, 0, inside);
            gradient.setStops({{0, Qt::black}, {1, Qt::transparent}});
            painter.fillRect(QRectF(0, edge, width(), inside - edge).normalized(), gradient);
        };
        constexpr int depth = 22;
        // The fade is as deep as the hidden text, up to 22: scrolled by 10 it is 10 deep, and at
        // the very top there is none. The lower edge does the same with the distance left to the
        // maximum.
        fade(0, std::min(depth, m_bar->value()));
        fade(height(), height() - std::min(depth, m_bar->maximum() - m_bar->value()));
    }

    QScrollBar* m_bar;
};

HUDLabel* makeNote(std::function<QString()> text)
{
    return showing(new HUDLabel(systemFont(noteSize), HUDColor::secondary), std::move(text));
}

QWidget* makeInput(const HUDContext& context)
{
    // A plain function, because addPhase takes a function pointer and a constructor has none.
    return new HUDInputRow(context);
}

QWidget* makeLoading(const HUDContext& context)
{
    const HUDPresentation& hud = context.presentation;
    auto* page = new QWidget;
    auto* column = stackIn(page, spacing);
    auto* original =
        showing(new HUDLabel(systemFont(15), HUDColor::secondary), [&hud] { return hud.originalText(); });
    // Under a second line the countdown would be out of sight.
    observe(original, [original, &hud] { original->setLineLimit(hud.retryCountdown() ? 1 : 2); });
    column->addWidget(original);
    column->addWidget(new HUDShimmerBone(context, {300, 20}));
    column->addWidget(new HUDShimmerBone(context, {180, 14}));
    // The label's text can be computed while no countdown runs, hence the fallback to 0; the row
    // is hidden then.
    addWhile(column, makeNote([context] {
                 return context.language.string("hud.status.retry_countdown",
                                                context.presentation.retryCountdown().value_or(0));
             }),
             [&hud] { return hud.retryCountdown().has_value(); });
    return page;
}

QWidget* makeResult(const HUDContext& context)
{
    auto* page = new QWidget;
    auto* column = stackIn(page, spacing);
    column->addWidget(new HUDResult(context));
    addWhile(column, makeNote([context] { return context.language.string("hud.error.audio"); }),
             [context] { return context.presentation.speechState().is<SpeechPlaybackState::Error>(); });
    return page;
}

/// A failure, or the manual-copy help.
QWidget* makeMessage(const HUDContext& context)
{
    // These three are evaluated anew at each use, so one page serves every failure in turn.
    const auto failure = [&hud = context.presentation] { return hud.displayedPhase().failure(); };
    // Null unless the failure is a missing permission; this decides both whether the settings hint
    // shows and what it sends.
    const auto required = [failure] {
        return failure() ? failure()->as<HUDFailure::PermissionRequired>() : nullptr;
    };
    // Having no failure stands for the manual-copy help, the other phase that this page is
    // registered for.
    const auto message = [context, failure] {
        return failure() ? HUDErrorText::message(*failure(), context.language)
                         : context.language.string("hud.selection.manual_copy");
    };

    // The permission is looked up when the hint is used, not when it is built, because the page
    // outlives a single failure.
    auto* openSettings = new HUDHint(
        [context, required] {
            if (required())
                context.send(HUDViewAction::OpenPermission{required()->permission});
        },
        noteSize);
    observe(openSettings, [=] {
        openSettings->setFace({.title = context.language.string("hud.permission.open_settings")});
    });

    auto* page = new QWidget;
    auto* column = stackIn(page, spacing);
    column->addWidget(showing(new HUDLabel(systemFont(18, QFont::Medium), HUDColor::text), message));
    addWhile(column, openSettings, [required] { return required() != nullptr; });
    return page;
}

} // namespace

HUDScrollContent::HUDScrollContent(const HUDContext& context) : m_context(context)
{
    const HUDPresentation& hud = context.presentation;
    auto* pages = new QWidget;
    m_pages = stackIn(pages, 0);
    m_pages->setContentsMargins(0, 14, 0, 0);
    // The stretch stays last and takes up the spare height, which keeps the page on show at the
    // top.
    m_pages->addStretch();

    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // The content's size hints must not influence the layout around it; what does not fit is
    // scrolled.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new HUDScrollBar(scrollBarWidth));
    // Always present, so that the viewport keeps its width. HUDScrollBar paints nothing while
    // there is no range.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWidgetResizable(true);
    setWidget(pages);
    // Has to follow setWidget, which turns the background fill of its widget on.
    pages->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Created after the pages became a child of the viewport, and therefore stacked above them.
    // The viewport owns it.
    new EdgeFade(this);

    addPhase<HUDPhase::Input>(makeInput);
    addPhase<HUDPhase::Loading>(makeLoading);
    addPhase<HUDPhase::Result>(makeResult);
    addPhase<HUDPhase::Failure, HUDPhase::ManualCopyHelp>(makeMessage);
    // The pages of the phases exclude this condition, so the chooser is never shown next to one of
    // them.
    addPage([&hud] { return hud.showsLanguageChooser(); },
            [context] { return new HUDLanguageChooser(context); });

    observe(this, [this, &hud] {
        // Placeholders are nothing to scroll to.
        verticalScrollBar()->setEnabled(!hud.displayedPhase().is<HUDPhase::Loading>() ||
                                        hud.showsLanguageChooser());
        // A new phase does not open at the scroll position of the previous one.
        verticalScrollBar()->setValue(0);
    });
    // The source of a long result comes back into view when it is edited.
    observe(this, onChange([&hud] { return hud.draft(); },
                           [this](const QString&) { verticalScrollBar()->setValue(0); }));
}

void HUDScrollContent::keyPressEvent(QKeyEvent* event)
{
    // QScrollArea handles the arrow and page keys itself but not Home and End.
    if (event->key() == Qt::Key_Home)
        verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum);
    else if (event->key() == Qt::Key_End)
        verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    else
        QScrollArea::keyPressEvent(event);
}

template <class... Phase>
void HUDScrollContent::addPhase(QWidget* (*make)(const HUDContext&))
{
    // Shown in any of the listed phases. As displayedPhase keeps its value while the island
    // retracts, the page stays until the island is gone.
    addPage(
        [&hud = m_context.presentation] {
            return hud.displayedPhase().is<Phase...>() && !hud.showsLanguageChooser();
        },
        [this, make] { return make(m_context); });
}

void HUDScrollContent::addPage(std::function<bool()> isShown, std::function<QWidget*()> make)
{
    // The page pointer is part of the mutable lambda, so it starts as null and is kept from one
    // run to the next.
    observe(this, [this, isShown, make, page = static_cast<QWidget*>(nullptr)]() mutable {
        const bool shown = isShown();
        // Only isShown may trigger this again. Without untracked, the values read while a page is
        // being built would become dependencies too.
        untracked([&] {
            if (shown && !page) {
                page = make();
                // The scroll bar already takes 20 of the right padding, so the page adds only the
                // rest and both sides look equal.
                page->setContentsMargins(HUDContext::sidePadding, 0, HUDContext::sidePadding - scrollBarWidth,
                                         0);
                // Index 0 lies before the stretch. The order among pages does not matter, since
                // their conditions exclude each other.
                m_pages->insertWidget(0, page);
            }
            if (page)
                page->setVisible(shown);
        });
    });
}

} // namespace quillory
