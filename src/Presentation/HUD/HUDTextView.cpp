#include "Presentation/HUD/HUDTextView.h"

#include "Presentation/HUD/HUDColor.h"
#include "Presentation/HUD/HUDScrollBar.h"
#include "Presentation/HUD/HUDStyleSheet.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>

namespace quillory {

namespace {

QString withLineFeeds(QString text)
{
    return text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

} // namespace

HUDTextView::HUDTextView(const HUDContext& context) : m_context(context)
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new HUDScrollBar(8));
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    // Unless a paragraph's layout keeps its glyphs, Qt shapes all of the paragraph again for every paint of
    // any of its lines: a long result would be shaped anew for each frame of a motion and each step of a
    // scroll.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        for (QTextBlock block = document()->findBlock(from);
             block.isValid() && block.position() <= from + added; block = block.next())
            block.layout()->setCacheEnabled(true);
    });
}

void HUDTextView::setTextStyle(const QFont& font, const QColor& color, int lineHeight)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Text, color);
    colors.setColor(QPalette::PlaceholderText, HUDColor::tertiary);
    colors.setColor(QPalette::Highlight, HUDColor::selection);
    colors.setColor(QPalette::HighlightedText, HUDColor::text);
    setPalette(colors);
    setFont(font);
    if (std::exchange(m_lineHeight, lineHeight) != lineHeight)
        applyLineHeight();
}

void HUDTextView::replaceText(const QString& text)
{
    setPlainText(text);
    applyLineHeight();
}

QString HUDTextView::currentText() const
{
    return withLineFeeds(document()->toRawText());
}

/// A fixed height keeps the island still when a character brings in a taller font.
void HUDTextView::applyLineHeight()
{
    QTextBlockFormat format;
    format.setLineHeight(m_lineHeight, QTextBlockFormat::FixedHeight);
    QTextCursor everything(document());
    everything.select(QTextCursor::Document);
    everything.setBlockFormat(format);
    document()->clearUndoRedoStacks();
}

/// Of a result's two texts only one shows a selection: the one that would be copied.
void HUDTextView::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    if (window()->focusWidget() != this && textCursor().hasSelection()) {
        QTextCursor caret = textCursor();
        caret.clearSelection();
        setTextCursor(caret);
    }
}

/// Qt's own menu would be in English and in the desktop's colours.
void HUDTextView::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(hudStyleSheet());
    const auto add = [&](const char* key, bool isEnabled, void (QTextEdit::*command)()) {
        menu->addAction(m_context.language.string(key), this, command)->setEnabled(isEnabled);
    };
    const bool hasSelection = textCursor().hasSelection();
    if (!isReadOnly())
        add("hud.edit.cut", hasSelection, &QTextEdit::cut);
    add("hud.edit.copy", hasSelection, &QTextEdit::copy);
    if (!isReadOnly())
        add("hud.edit.paste", true, &QTextEdit::paste);
    add("hud.edit.select_all", !document()->isEmpty(), &QTextEdit::selectAll);
    menu->popup(event->globalPos());
}

/// Without this a paste elsewhere would bring along white text in the HUD's font.
QMimeData* HUDTextView::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(withLineFeeds(textCursor().selectedText()));
    return data;
}

} // namespace quillory
