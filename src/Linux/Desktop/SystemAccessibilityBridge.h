#pragma once

#include "Linux/Desktop/SystemSecureInputStatus.h"
#include "Linux/X11/PrimaryFreshness.h"
#include "Linux/X11/SelectionReader.h"
#include "System/TextCapture/AccessibilityBridging.h"

namespace quillory {

/// Asks over AT-SPI. Where a program offers no text there, its selection is PRIMARY, if it owns that and has
/// set it since the last press that it got, or whenever it owns it if it holds a password field's mask.
class SystemAccessibilityBridge final : public AccessibilityBridging {
public:
    SystemAccessibilityBridge(AccessibilityBus& bus, const SystemSecureInputStatus& secureInput,
                              PrimaryFreshness& primaryFreshness, Clock& clock);

    bool isSecureInputEnabled() override;
    bool isProcessTrusted() override;
    Task<AXElement> focusedElement(qint64 processIdentifier, Duration timeout, std::stop_token stop) override;
    Task<AXRole> role(AXElement element, std::stop_token stop) override;
    Task<QString> selectedText(AXElement element, std::stop_token stop) override;

    /// For whatever else asks PRIMARY's owner, so that one that keeps it waiting is waited for once.
    SelectionReader& primarySelection() { return m_primary; }

private:
    template <class Question>
    Task<std::invoke_result_t<Question, AtSpiQuery>> ask(Question question, Duration limit,
                                                         std::stop_token stop);
    bool isPrimaryTheSelectionOf(qint64 processIdentifier) const;

    AccessibilityBus& m_bus;
    const SystemSecureInputStatus& m_secureInput;
    PrimaryFreshness& m_primaryFreshness;
    XcbConnection m_x{XcbConnection::Kind::separate};
    SelectionReader m_primary;
};

} // namespace quillory
