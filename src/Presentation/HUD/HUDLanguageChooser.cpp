/*
 * Builds the form that switches between automatic languages and a manual pair. Its controls write
 * to shared values on the presentation, and observers of those values update the segments,
 * pickers, buttons and visible fields, so the controls need not know one another. The choice is
 * sent when it is applied, either as a pair or as the automatic setting; cancelling just hides the
 * chooser.
 */
#include "Presentation/HUD/HUDLanguageChooser.h"

#include "Presentation/HUD/HUDBinding.h"
#include "Presentation/HUD/HUDLabel.h"
#include "Presentation/HUD/HUDScrollBar.h"
#include "Presentation/HUD/HUDStyleSheet.h"
#include "Presentation/Theme/Fonts.h"
#include "Presentation/Theme/Symbols.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace quillory {

namespace {

constexpr int spacing = 12;
constexpr int controlHeight = 22;

// A combo box bound both ways to one language value. Items carry the raw code as their data, and
// the selection is found by that code, so the wording can change freely.
class LanguagePicker final : public QComboBox {
public:
    LanguagePicker(const HUDContext& context, Observable<LanguageCode>& value, const QString& titleKey,
                   bool offersAutomatic)
    {
        setFixedHeight(controlHeight);
        setMaxVisibleItems(14);
        setItemDelegate(new QStyledItemDelegate(this));
        view()->setVerticalScrollBar(new HUDScrollBar(10));
        // activated fires for the user's choices and not for setCurrentIndex(), so the observers
        // below do not write back to the value.
        connect(this, &QComboBox::activated, this,
                [this, &value] { value = LanguageCode{currentData().toString()}; });
        // Refills the list when the interface language changes. clear() loses the selection, so it
        // is restored at the end, untracked, because otherwise each pick would rebuild the list.
        observe(this, [=, this, &value] {
            setAccessibleName(context.language.string(titleKey));
            clear();
            if (offersAutomatic)
                addItem("AUTO", LanguageCode::automatic().rawValue);
            for (const TranslationLanguage language : allCases<TranslationLanguage>())
                addItem(context.language.languageName(codeOf(language)), rawValue(language));
            untracked([&] { setCurrentIndex(findData(value().rawValue)); });
        });
        // Follows changes made elsewhere, such as a swap, without refilling the list.
        observe(this, [this, &value] { setCurrentIndex(findData(value().rawValue)); });
    }

private:
    void paintEvent(QPaintEvent* event) override
    {
        QComboBox::paintEvent(event);
        QPainter painter(this);
        // Drawn after the base class so that it lies on top. In a height of 22, a 12 high symbol
        // at 5 is centred, and it ends 6 short of the right edge.
        drawSymbol(painter, "chevron.up.chevron.down", QRectF(width() - 18, 5, 12, 12), HUDColor::secondary);
    }
};

bool isManual(const HUDPresentation& hud)
{
    return hud.languageChooserMode() == HUDLanguageMode::manual;
}

// Returns a function rather than a string, so that an observer calling it reads the current
// language each time.
std::function<QString()> text(const HUDContext& context, const QString& key)
{
    return [&language = context.language, key] { return language.string(key); };
}

QPushButton* makeButton(std::function<QString()> title, const char* role, std::function<void()> action)
{
    auto* button = showing(new QPushButton, std::move(title));
    button->setProperty("role", role);
    button->setFixedHeight(controlHeight);
    // Reachable by Tab, but a click leaves the keyboard with the view that has it.
    button->setFocusPolicy(Qt::TabFocus);
    // So that Return presses the focused button, as Space does.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, button, std::move(action));
    return button;
}

QWidget* makeModePicker(const HUDContext& context)
{
    HUDPresentation& hud = context.presentation;
    auto* picker = new QWidget;
    picker->setObjectName("segments");
    observe(picker, [=] { picker->setAccessibleName(context.language.string("hud.languages.mode.title")); });
    auto* row = stackIn<QHBoxLayout>(picker, 0);
    for (const auto& [mode, key] : {std::pair{HUDLanguageMode::automatic, "hud.languages.mode.auto"},
                                    {HUDLanguageMode::manual, "hud.languages.mode.manual"}}) {
        auto* segment =
            makeButton(text(context, key), "segment", [&hud, mode] { hud.languageChooserMode = mode; });
        row->addWidget(segment);
        // Reverses what makeButton() set: Return on a segment is not a click but travels up to the
        // chooser, which applies the choice.
        segment->setAutoDefault(false);
        segment->setCheckable(true);
        // Exclusive among its siblings, so clicking the checked segment cannot uncheck it and
        // leave neither mode marked.
        segment->setAutoExclusive(true);
        observe(segment, [segment, &hud, mode] { segment->setChecked(hud.languageChooserMode() == mode); });
    }
    return picker;
}

QWidget* makeSwapButton(const HUDContext& context)
{
    HUDPresentation& hud = context.presentation;
    auto* swap = makeButton([] { return QString(); }, "",
                            [&hud] {
                                // The old target is kept first, since the next line overwrites it:
                                // from English to German becomes from German to English.
                                const LanguageCode target = hud.languageChooserTarget();
                                hud.languageChooserTarget = hud.languageChooserSource();
                                hud.languageChooserSource = target;
                            });
    swap->setFixedSize(40, 30);
    observe(swap, [swap, context] {
        // An automatic source must not be swapped: the target's list has no such entry, so its
        // picker would be left without a selection. This comes before the icon, whose colour
        // depends on the enabled state.
        swap->setEnabled(!context.presentation.languageChooserSource().isAutomatic());
        swap->setIcon(
            symbolIcon("arrow.up.arrow.down", swap->isEnabled() ? HUDColor::text : HUDColor::tertiary));
        swap->setAccessibleName(context.language.string("menu.item.languages.swap"));
        swap->setToolTip(swap->accessibleName());
    });
    return swap;
}

QWidget* makeManualFields(const HUDContext& context)
{
    auto* fields = new QWidget;
    auto* grid = stackIn<QGridLayout>(fields, spacing);
    const auto addPicker = [&](int row, const QString& titleKey, Observable<LanguageCode>& value) {
        auto* title = showing(new QLabel, text(context, titleKey));
        title->setTextFormat(Qt::PlainText);
        title->setFont(systemFont(13));
        title->setStyleSheet("color: " + HUDColor::text.name());
        grid->addWidget(title, row, 0);
        // Row 0 is the source, the one side that may be automatic; the target has to be a definite
        // language.
        grid->addWidget(new LanguagePicker(context, value, titleKey, row == 0), row, 1);
    };
    addPicker(0, "hud.languages.from", context.presentation.languageChooserSource);
    addPicker(1, "hud.languages.to", context.presentation.languageChooserTarget);
    grid->addWidget(makeSwapButton(context), 0, 2, 2, 1);
    grid->setColumnStretch(1, 1);
    return fields;
}

QPushButton* makeApplyButton(const HUDContext& context)
{
    HUDPresentation& hud = context.presentation;
    // The mode and the pair are read at the time of the click, so the button sends what the form
    // holds then.
    auto* apply = makeButton(text(context, "hud.languages.apply"), "primary", [context, &hud] {
        if (isManual(hud))
            context.send(
                HUDViewAction::ApplyLanguages{hud.languageChooserSource(), hud.languageChooserTarget()});
        else
            context.send(HUDViewAction::AutomaticLanguages{});
    });
    observe(apply, [apply, &hud] {
        // Two equal languages block a manual choice, but not the automatic one, which ignores the
        // pair.
        apply->setEnabled(!isManual(hud) || hud.languageChooserSource() != hud.languageChooserTarget());
    });

    return apply;
}

QLayout* makeButtonRow(const HUDContext& context, QPushButton* apply)
{
    HUDPresentation& hud = context.presentation;
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(
        makeButton(text(context, "hud.languages.cancel"), "", [&hud] { hud.showsLanguageChooser = false; }));
    row->addWidget(apply);
    return row;
}

} // namespace

// The apply button is created ahead of the rest and kept in a member, because the key handler
// clicks it too; the button row at the end gives it its place.
HUDLanguageChooser::HUDLanguageChooser(const HUDContext& context) : m_apply(makeApplyButton(context))
{
    const HUDPresentation& hud = context.presentation;
    setStyleSheet(hudStyleSheet());
    auto* column = stackIn(this, spacing);
    column->setContentsMargins(0, 0, 0, spacing);

    auto* pair = showing(new HUDLabel(systemFont(15, QFont::Medium), HUDColor::accent),
                         [&hud] { return hud.automaticLanguagePair(); });
    // Holds a copy of the context, since the function is called again after the constructor has
    // returned.
    const auto hint = [context] {
        return context.language.string(isManual(context.presentation) ? "hud.languages.mode.manual_hint"
                                                                      : "hud.languages.mode.auto_hint");
    };

    column->addWidget(showing(new HUDLabel(systemFont(16, QFont::Medium), HUDColor::text),
                              text(context, "hud.languages.title")));
    column->addWidget(makeModePicker(context));
    // The two conditions are opposites, so either the automatic pair or the manual fields are on
    // show.
    addWhile(column, pair, [&hud] { return !isManual(hud); });
    addWhile(column, makeManualFields(context), [&hud] { return isManual(hud); });
    column->addWidget(showing(new HUDLabel(systemFont(11.5), HUDColor::secondary), hint));
    column->addLayout(makeButtonRow(context, m_apply));
}

// Receives keys that the focused child did not take. click() does nothing on a disabled button, so
// Return cannot send a pair of equal languages. Other keys go to QWidget, which lets them travel
// on to the parent.
void HUDLanguageChooser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_apply->click();
    else
        QWidget::keyPressEvent(event);
}

} // namespace quillory
