#pragma once

#include "Platform/WindowSystem.h"
#include "Presentation/Panel/HUDPanelContent.h"
#include "Support/Observation.h"

#include <QPointer>
#include <QWidget>

namespace quillory {

/// The HUD's window: borderless, transparent, above everything and on every workspace.
class NotchPanel final : public QWidget {
public:
    explicit NotchPanel(WindowSystem& windows);
    ~NotchPanel() override;

    static constexpr auto title = "Quillory HUD";

    WindowLevel level() const { return m_level; }
    void setLevel(WindowLevel level);

    /// The content stays its owner's.
    void setContent(HUDPanelContent* content);
    /// `body` is the part that takes clicks, in the panel's own coordinates.
    void place(const QRect& frame, const QRect& body);
    /// Until it is placed again, every click goes to what lies below.
    void letClicksThrough();
    void orderFront();
    /// Gives the keyboard back first.
    void orderOut();

    /// Whether key presses come here.
    bool isKey() const { return m_isKey; }
    void makeKey();
    void resignKey();
    std::function<void(bool isKey)> onKeyChange;

    bool hasMarkedText() const;
    bool hasSelectedText() const;
    /// Whether a list or a menu of the content's is open.
    bool hasPopup() const;

private:
    void followKeyboard();
    void followOutline();
    void fitFrame();

    WindowSystem& m_windows;
    WindowLevel m_level = WindowLevel::status;
    QPointer<HUDPanelContent> m_content;
    QRect m_frame;
    QRect m_body;
    Observation m_outline;
    Observation m_fit;
    bool m_isKey = false;
};

} // namespace quillory
