#include "Presentation/Theme/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QtMath>

namespace quillory {

namespace {

QFont sized(QFont font, qreal size, QFont::Weight weight)
{
    // Qt draws whole pixel sizes only, and Inter runs large.
    font.setPixelSize(qFloor(size));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Coloured fringes show on translucent windows and in text that moves or fades.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

QFont systemFont(qreal size, QFont::Weight weight)
{
    const QString desktopFamily = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return sized(QFont(QStringList{"Inter", desktopFamily}), size, weight);
}

QFont monospacedFont(qreal size, QFont::Weight weight)
{
    return sized(QFontDatabase::systemFont(QFontDatabase::FixedFont), size, weight);
}

} // namespace quillory
