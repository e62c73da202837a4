#pragma once

#include <QImage>
#include <QStringList>

namespace quillory {

struct TextStyle {
    QString family = "DejaVu Sans";
    int pixelSize = 16;
    bool isDark = false;
};

/// Lines of text as a screen shows them, with a small margin. An empty line separates paragraphs.
QImage renderText(const QStringList& lines, const TextStyle& style = {});

} // namespace quillory
