/*
 * Declares the push button of the settings and the looks it can have. ButtonStyle is an aggregate
 * whose static functions set only what differs from its defaults, and the button keeps its own
 * style and draws itself by it. The structs at the end each fix one style and add no behaviour.
 */
#pragma once

#include "Presentation/Settings/Controls/SettingsControl.h"
#include "Presentation/Settings/Controls/SettingsPalette.h"
#include "Presentation/Settings/Controls/SettingsText.h"

namespace quillory {

// Designated initializers must name fields in the order of their declaration, so moving a field
// can break the functions below and callers elsewhere.
struct ButtonStyle {
    qreal size = 13;
    QFont::Weight weight = QFont::Medium;
    Ink ink = Ink::accent;
    // Without a value, nothing is painted behind the text.
    std::optional<Ink> fill = {};
    /// Left and right, above and below.
    QSize padding = {0, 0};
    // A lower bound for the size hint: it raises a button that is too low, but never shrinks one.
    int minimumHeight = 0;
    // When empty, no room is kept for a symbol either.
    QString symbol = {};

    /// Text alone, quieter than a link.
    static ButtonStyle plain(Ink ink = Ink::secondary) { return {.weight = QFont::Normal, .ink = ink}; }
    static ButtonStyle tinted() { return {.fill = Ink::accentWash, .padding = {12, 6}}; }
    static ButtonStyle filled(Ink ink, Ink fill)
    {
        return {.size = 13.5, .weight = QFont::DemiBold, .ink = ink, .fill = fill, .padding = {18, 9}};
    }
    static ButtonStyle primary() { return filled(Ink::white, Ink::accent); }
    /// The other answer beside a primary button.
    static ButtonStyle secondary() { return filled(Ink::primary, Ink::control); }
    static ButtonStyle destructive() { return filled(Ink::white, Ink::red); }
};

class SettingsButton : public SettingsControl {
public:
    SettingsButton(SettingsText title, ButtonStyle style, Action action);

    // The text as last worked out, not the callback that yields it.
    const QString& title() const { return m_title; }
    /// What assistive technology says in place of the title.
    void setSpokenTitle(SettingsText title);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int symbolAdvance() const;

    ButtonStyle m_style;
    // Kept between updates, because measuring and painting both need it.
    QString m_title;
    // Once true, changes of the title leave the accessible name alone.
    bool m_hasSpokenTitle = false;
};

struct SettingsLink : SettingsButton {
    // The empty braces stand for the defaults of ButtonStyle: accent ink, with no fill and no
    // padding.
    SettingsLink(SettingsText title, Action action) : SettingsButton(std::move(title), {}, std::move(action))
    {}
};

struct SettingsActionButton : SettingsButton {
    SettingsActionButton(SettingsText title, Action action)
        : SettingsButton(std::move(title), ButtonStyle::tinted(), std::move(action))
    {}
};

struct SettingsPrimaryButton : SettingsButton {
    SettingsPrimaryButton(SettingsText title, Action action)
        : SettingsButton(std::move(title), ButtonStyle::primary(), std::move(action))
    {}
};

} // namespace quillory
