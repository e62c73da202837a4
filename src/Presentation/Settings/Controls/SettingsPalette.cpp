/*
 * Maps each Ink to a colour for a light or a dark window, and fills a QPalette with the same
 * colours for Qt's own widgets. The only state is isDark. of() derives it from the window's Window
 * colour, which is where widgetPalette() puts the background, so a window with that palette is
 * read back in the same mode.
 */
#include "Presentation/Settings/Controls/SettingsPalette.h"

#include <QWidget>

namespace quillory {

SettingsPalette SettingsPalette::of(const QWidget& widget)
{
    // Lightness runs from 0 to 255. The light background gives 255 and the dark one 31, so they
    // fall on either side of 128.
    return {widget.window()->palette().color(QPalette::Window).lightness() < 128};
}

QColor SettingsPalette::color(Ink ink) const
{
    const auto pick = [this](QRgb light, QRgb dark) { return QColor(isDark ? dark : light); };
    switch (ink) {
    case Ink::background:
        return pick(0xFFFFFF, 0x1E1E20);
    case Ink::sidebar:
        return pick(0xF5F5F7, 0x18181A);
    case Ink::selection:
        return pick(0xE7E7EB, 0x2C2C30);
    case Ink::primary:
        return pick(0x16161A, 0xF5F5F7);
    case Ink::secondary:
        return pick(0x7A7A80, 0x98989F);
    case Ink::tertiary:
        return pick(0xA9A9AE, 0x5C5C62);
    case Ink::control:
        return pick(0xF0F0F2, 0x2C2C2F);
    case Ink::accent:
        return pick(0x3B6CF6, 0x6E9BFF);
    case Ink::accentWash:
        return withOpacity(color(Ink::accent), isDark ? 0.22 : 0.12);
    case Ink::card:
        return pick(0xFFFFFF, 0x232326);
    case Ink::separator:
        return withOpacity(color(Ink::primary), 0.1);
    case Ink::white:
        return Qt::white;
    case Ink::red:
        return pick(0xFF3B30, 0xFF453A);
    case Ink::green:
        return pick(0x28B94C, 0x32D74B);
    case Ink::orange:
        return pick(0xFF9500, 0xFF9F0A);
    }
    // Each case returns, so only a value outside the enum could get here.
    Q_UNREACHABLE();
}

QPalette SettingsPalette::widgetPalette() const
{
    QPalette palette(color(Ink::control), color(Ink::background));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, color(Ink::primary));
        // setColor() without a group sets all groups, so the disabled colour has to come after it.
        palette.setColor(QPalette::Disabled, role, color(Ink::secondary));
    }
    palette.setColor(QPalette::Window, color(Ink::background));
    palette.setColor(QPalette::Base, color(Ink::background));
    palette.setColor(QPalette::AlternateBase, color(Ink::sidebar));
    palette.setColor(QPalette::Button, color(Ink::control));
    palette.setColor(QPalette::PlaceholderText, withOpacity(color(Ink::secondary), 0.75));
    palette.setColor(QPalette::Highlight, color(Ink::accent));
    palette.setColor(QPalette::HighlightedText, color(Ink::background));
    palette.setColor(QPalette::Link, color(Ink::accent));
    return palette;
}

QColor withOpacity(QColor color, qreal opacity)
{
    // Scales the alpha that the colour already has: 0.5 at an opacity of 0.5 becomes 0.25.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

} // namespace quillory
