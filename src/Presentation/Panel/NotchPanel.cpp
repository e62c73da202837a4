/*
 * Keeps one native window in step with its content and the window system. One observation hands
 * the content's outline on while there is no compositor; another applies the frame given to
 * place() and holds back its shrinking. Whether the panel is key comes from the window system, not
 * from Qt's focus, and followKeyboard() reports it only when it changes.
 */
#include "Presentation/Panel/NotchPanel.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextEdit>

namespace quillory {

NotchPanel::NotchPanel(WindowSystem& windows)
    : QWidget(nullptr, WindowSystem::floatingWindowFlags)
    , m_windows(windows)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Tool tips show even while another program has the keyboard.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Makes the native window now, as windowHandle() is null without one and the methods below
    // dereference it, some before the first show.
    create();
    connect(&windows, &WindowSystem::keyboardMoved, this, &NotchPanel::followKeyboard);
}

NotchPanel::~NotchPanel()
{
    // Cleared first, since orderOut() gives up the keyboard and would call back into an owner that
    // is being destroyed.
    onKeyChange = nullptr;
    orderOut();
    // Detaches the content, which QWidget's destructor would otherwise delete as a child.
    setContent(nullptr);
}

void NotchPanel::setLevel(WindowLevel level)
{
    if (std::exchange(m_level, level) != level && isVisible())
        m_windows.raise(*windowHandle(), level);
}

void NotchPanel::setContent(HUDPanelContent* content)
{
    if (content == m_content)
        return;
    // Both observations read the content, so they end before it changes.
    m_outline = {};
    m_fit = {};
    if (m_content)
        m_content->setParent(nullptr);
    m_content = content;
    if (!content)
        return;
    content->setParent(this);
    content->setGeometry(rect());
    content->show();
    m_outline = Observation([this] { followOutline(); });
}

void NotchPanel::followOutline()
{
    if (!m_content)
        return;
    const bool isComposited = m_windows.hasCompositor();
    untracked([&] {
        if (m_content->isComposited() != isComposited) {
            m_content->isComposited = isComposited;
            m_content->update();
        }
    });
    m_windows.setOutline(*windowHandle(), isComposited ? std::nullopt : std::optional(m_content->outline()));
}

void NotchPanel::place(const QRect& frame, const QRect& body)
{
    m_frame = frame;
    m_body = body;
    m_fit = Observation([this] { fitFrame(); });
    m_windows.setClickableArea(*windowHandle(), body);
}

/// The window keeps its height until a shrinking island has arrived, so as not to cut it off on the way.
void NotchPanel::fitFrame()
{
    QRect frame = m_frame;
    // Reading the outline runs this again as the island moves. With a body 100 high and an outline
    // of 180, a window 240 high stays at 240 though the frame asks for 160; from an outline of 101
    // down, the frame's height applies.
    if (isVisible() && m_content && m_content->outline().controlPointRect().height() > m_body.height() + 1)
        frame.setHeight(std::max(frame.height(), height()));
    untracked([&] {
        if (frame != geometry())
            setGeometry(frame);
        if (m_content)
            m_content->setGeometry(rect());
    });
}

void NotchPanel::letClicksThrough()
{
    m_windows.setClickableArea(*windowHandle(), {});
}

void NotchPanel::orderFront()
{
    show();
    m_windows.raise(*windowHandle(), m_level);
}

void NotchPanel::orderOut()
{
    resignKey();
    hide();
}

void NotchPanel::makeKey()
{
    m_windows.takeKeyboard(*windowHandle());
    followKeyboard();
}

void NotchPanel::resignKey()
{
    // A pop-up left open would keep its hold on the keyboard and the pointer.
    while (hasPopup() && QApplication::activePopupWidget()->close()) {
    }
    m_windows.returnKeyboard(*windowHandle());
    followKeyboard();
}

void NotchPanel::followKeyboard()
{
    const bool isKey = isVisible() && m_windows.hasKeyboard(*windowHandle());
    // The new state is stored before the callback runs, so isKey() is already right inside it.
    if (std::exchange(m_isKey, isKey) != isKey && onKeyChange)
        onKeyChange(isKey);
}

bool NotchPanel::hasMarkedText() const
{
    const auto* text = qobject_cast<const QTextEdit*>(focusWidget());
    return text && !text->textCursor().block().layout()->preeditAreaText().isEmpty();
}

bool NotchPanel::hasSelectedText() const
{
    const auto* text = qobject_cast<const QTextEdit*>(focusWidget());
    return text && text->textCursor().hasSelection();
}

bool NotchPanel::hasPopup() const
{
    const QWidget* widget = QApplication::activePopupWidget();
    while (widget && widget != this)
        widget = widget->parentWidget();
    return widget != nullptr;
}

} // namespace quillory
