#include "Presentation/HUD/HUDInputEditor.h"

#include "Presentation/HUD/HUDColor.h"
#include "Support/Observation.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>

namespace quillory {

HUDInputEditor::HUDInputEditor(const HUDContext& context) : HUDTextView(context)
{
    setCursorWidth(2);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (m_isShown() && !m_isShowingDraft)
            m_context.presentation.draft = currentText();
    });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &HUDInputEditor::measure);
    observe(this, [this] {
        if (!m_isShown())
            return;
        const QString draft = m_context.presentation.draft();
        untracked([&] { showDraft(draft); });
    });
}

void HUDInputEditor::setEditorStyle(const Style& style)
{
    const QScopedValueRollback restyling(m_isShowingDraft, true);
    m_style = style;
    setTextStyle(style.font, style.color, style.lineHeight);
    measure();
}

void HUDInputEditor::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_heldKeys) {
        m_heldKeys->emplace_back(event->clone());
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !hasMarkedText()) {
        if (!event->modifiers().testFlag(Qt::ShiftModifier))
            return m_context.submit();
        insertPlainText("\n");
        ensureCursorVisible();
    } else if (scrollsResult(*event)) {
        event->ignore();
    } else {
        HUDTextView::keyPressEvent(event);
    }
}

/// The editor keeps the keyboard above a result, and passes on the keys that it can spare to scroll a long
/// one.
bool HUDInputEditor::scrollsResult(const QKeyEvent& event) const
{
    if (!m_context.presentation.displayedPhase().is<HUDPhase::Result>())
        return false;
    if (event.matches(QKeySequence::MoveToPreviousLine))
        return visibleRegion().isEmpty() || !textCursor().movePosition(QTextCursor::Up);
    if (event.matches(QKeySequence::MoveToNextLine))
        return visibleRegion().isEmpty() || !textCursor().movePosition(QTextCursor::Down);
    return event.key() == Qt::Key_PageUp || event.key() == Qt::Key_PageDown;
}

/// Qt draws the caret by inverting what lies under it; painting over that gives it the accent colour.
void HUDInputEditor::paintEvent(QPaintEvent* event)
{
    if (!hasFocus() || textCursor().hasSelection() || hasMarkedText())
        return HUDTextView::paintEvent(event);
    const QRect caret(cursorRect().topLeft(), QSize(cursorWidth(), cursorRect().height()));
    // While the row fades it is drawn on nothing, which has no inverse.
    QPainter(viewport()).fillRect(caret, Qt::black);
    HUDTextView::paintEvent(event);
    QPainter painter(viewport());
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(caret, HUDColor::accent);
}

void HUDInputEditor::showEvent(QShowEvent* event)
{
    HUDTextView::showEvent(event);
    m_isShown = true;
    moveCursor(QTextCursor::End);
    // The beginning of a result's source is what the user knows it by.
    if (m_context.presentation.displayedPhase().is<HUDPhase::Result>())
        verticalScrollBar()->setValue(0);
    setFocus();
}

void HUDInputEditor::hideEvent(QHideEvent* event)
{
    HUDTextView::hideEvent(event);
    m_isShown = false;
    m_paste.cancel();
    m_heldKeys.reset();
    // A composition that was left unfinished would keep the next draft out.
    if (hasMarkedText()) {
        QInputMethodEvent nothing;
        inputMethodEvent(&nothing);
    }
    // Undo must not bring back a text of an earlier request.
    document()->clearUndoRedoStacks();
}

/// Asking `source` for a clipboard's text would block until its owner answers, which a frozen one never does.
void HUDInputEditor::insertFromMimeData(const QMimeData* source)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const bool isMiddleClick = source == clipboard->mimeData(QClipboard::Selection);
    if (!isMiddleClick && source != clipboard->mimeData(QClipboard::Clipboard))
        return HUDTextView::insertFromMimeData(source);
    if (!m_heldKeys)
        m_heldKeys.emplace();
    m_paste.start([this, isMiddleClick](std::stop_token stop) { return insertPasted(isMiddleClick, stop); });
}

Task<> HUDInputEditor::insertPasted(bool isMiddleClick, std::stop_token stop)
{
    const auto read = isMiddleClick ? &PasteboardBridging::selectedString : &PasteboardBridging::string;
    const std::optional<QString> text = co_await (m_context.pasteboard.*read)(stop);
    throwIfCancelled(stop);
    if (text) {
        insertPlainText(*text);
        ensureCursorVisible();
    }
    for (const auto keys = std::exchange(m_heldKeys, std::nullopt); const auto& key : *keys) {
        if (isVisible())
            keyPressEvent(key.get());
    }
}

void HUDInputEditor::showDraft(const QString& draft)
{
    const QString shown = currentText();
    if (shown == draft || hasMarkedText())
        return;
    const QScopedValueRollback showing(m_isShowingDraft, true);
    const int position = textCursor().position();
    replaceText(draft);

    QTextCursor caret = textCursor();
    caret.movePosition(QTextCursor::End);
    // A caret at the end stays there, so that typing goes on after a line break added by the hint.
    if (position < shown.size())
        caret.setPosition(std::min(position, caret.position()));
    setTextCursor(caret);
}

void HUDInputEditor::measure()
{
    const int most = m_style.lineHeight * m_style.maximumLines;
    const int height = textHeight();
    setVerticalScrollBarPolicy(height > most ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_measuredHeight = std::clamp(height, m_style.lineHeight, most);
}

bool HUDInputEditor::hasMarkedText() const
{
    return !textCursor().block().layout()->preeditAreaText().isEmpty();
}

} // namespace quillory
