#pragma once

#include "System/TextCapture/AccessibilityBridging.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QHash>
#include <QVariantList>
#include <optional>

namespace quillory {

/// Questions to other programs over AT-SPI, under one time limit. They block, so they belong on a worker, and
/// they throw AXError once the time is up.
class AtSpiQuery {
public:
    /// The path of the control that last had the focus, by its program's name on the bus.
    using LastFocused = QHash<QString, QString>;

    AtSpiQuery(const QDBusConnection& bus, Duration limit);

    /// Without an address when the process shows no focused control on the bus.
    AXElement focusedElement(qint64 processIdentifier, const LastFocused& lastFocused) const;
    AXRole role(const AXElement& element) const;
    /// Nothing when the control has no text of its own to offer.
    std::optional<QString> selectedText(const AXElement& element) const;
    /// 0 when that name is gone.
    qint64 processOf(const QString& service) const;

private:
    std::optional<AXElement> focusedElementOf(const AXElement& application,
                                              const QString& lastFocusedPath) const;
    std::optional<AXElement> searchWindow(const AXElement& window) const;
    std::optional<AXElement> walk(const AXElement& window) const;
    QList<AXElement> children(const AXElement& element) const;
    quint32 states(const AXElement& element) const;
    /// The values returned; none if the control does not know the method, or is gone.
    QVariantList call(const AXElement& element, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const;

    QDBusConnection m_bus;
    QDeadlineTimer m_deadline;
};

} // namespace quillory
