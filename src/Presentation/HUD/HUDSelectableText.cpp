#include "Presentation/HUD/HUDSelectableText.h"

#include "Presentation/HUD/HUDColor.h"
#include "Presentation/Theme/Fonts.h"

#include <QAbstractTextDocumentLayout>

namespace quillory {

HUDSelectableText::HUDSelectableText(const HUDContext& context) : HUDTextView(context)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this](QSizeF size) { setFixedHeight(qCeil(size.height()) + 1); });
}

void HUDSelectableText::configure(const QString& text, bool isWord)
{
    if (isWord)
        setTextStyle(systemFont(26, QFont::DemiBold), HUDColor::text, 32);
    else
        setTextStyle(systemFont(18, QFont::Medium), HUDColor::text, 28);
    if (text != currentText())
        replaceText(text);
}

} // namespace quillory
