#pragma once

#include "Linux/X11/XcbConnection.h"

#include <QVariantHash>

namespace quillory {

/// The settings that the desktop's XSETTINGS manager publishes for all toolkits, such as "Net/ThemeName".
class XSettings {
public:
    explicit XSettings(std::function<void()> onChange);

    /// The numbers and the strings; none without a manager.
    QVariantHash values() const;
    /// What a damaged property holds before the damage.
    static QVariantHash parse(const QByteArray& property);

private:
    void followManager();

    std::function<void()> m_onChange;
    XcbConnection m_x{XcbConnection::Kind::separate};
    xcb_window_t m_manager = XCB_NONE;
    XcbConnection::Subscription m_events;
};

} // namespace quillory
