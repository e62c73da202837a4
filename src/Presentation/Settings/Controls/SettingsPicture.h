#pragma once

#include "Presentation/Settings/Controls/SettingsPalette.h"

#include <QWidget>
#include <optional>

namespace quillory {

/// A square decoration: an SVG picture in its own colours, or one of the theme's symbols in an ink.
class SettingsPicture : public QWidget {
public:
    /// `name` is that of a file in resources/images, without its suffix.
    static SettingsPicture* image(const QString& name, int side);
    static SettingsPicture* symbol(const QString& name, int side, Ink ink);

    void setSymbol(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsPicture(QString name, int side, std::optional<Ink> ink);

    QString m_name;
    std::optional<Ink> m_ink;
};

} // namespace quillory
