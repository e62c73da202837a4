#pragma once

#include <QColor>
#include <QPalette>

namespace quillory {

/// The roles of the settings window's colours.
enum class Ink {
    background,
    sidebar,
    selection,
    primary,
    secondary,
    tertiary,
    control,
    accent,
    /// The accent, thinned out to lie behind text in the accent.
    accentWash,
    /// A menu or sheet that floats over the page.
    card,
    separator,
    white,
    red,
    green,
    orange,
};

struct SettingsPalette {
    bool isDark = false;

    /// The palette of the window that `widget` is in.
    static SettingsPalette of(const QWidget& widget);

    QColor color(Ink ink) const;
    /// The same colours for Qt's own widgets. Setting it on a window is what of() goes by.
    QPalette widgetPalette() const;
};

QColor withOpacity(QColor color, qreal opacity);

} // namespace quillory
