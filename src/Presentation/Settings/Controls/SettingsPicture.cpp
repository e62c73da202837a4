/*
 * Paints a square picture of fixed size in one of two ways. With an ink, the name goes to the
 * painter as a symbol; without one, it names an SVG in the application's resources, which is
 * parsed at each paint.
 */
#include "Presentation/Settings/Controls/SettingsPicture.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"

#include <QSvgRenderer>

namespace quillory {

SettingsPicture::SettingsPicture(QString name, int side, std::optional<Ink> ink)
    : m_name(std::move(name))
    , m_ink(ink)
{
    setFixedSize(side, side);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

SettingsPicture* SettingsPicture::image(const QString& name, int side)
{
    return new SettingsPicture(name, side, std::nullopt);
}

SettingsPicture* SettingsPicture::symbol(const QString& name, int side, Ink ink)
{
    return new SettingsPicture(name, side, ink);
}

void SettingsPicture::setSymbol(const QString& name)
{
    // Only the name changes, so a picture made by image() goes on looking for an SVG.
    m_name = name;
    update();
}

void SettingsPicture::paintEvent(QPaintEvent*)
{
    SettingsPainter painter(this);
    if (m_ink)
        painter.drawSymbol(rect(), m_name, painter.color(*m_ink));
    else
        QSvgRenderer(":/images/" + m_name + ".svg").render(&painter, rect());
}

} // namespace quillory
