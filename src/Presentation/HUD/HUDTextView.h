#pragma once

#include "Presentation/HUD/HUDContext.h"

#include <QTextEdit>

namespace quillory {

/// What the HUD's editor and its selectable text share: plain text with no frame or background of its own.
class HUDTextView : public QTextEdit {
protected:
    explicit HUDTextView(const HUDContext& context);

    void setTextStyle(const QFont& font, const QColor& color, int lineHeight);
    /// Replaces the text and forgets the edits that led to the old one.
    void replaceText(const QString& text);
    /// Unlike toPlainText(), it keeps no-break spaces.
    QString currentText() const;
    int textHeight() const { return qCeil(document()->size().height()); }

    HUDContext m_context;

private:
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void applyLineHeight();

    int m_lineHeight = 0;
};

} // namespace quillory
