#pragma once

#include "Support/Clock.h"

#include <QString>

namespace quillory {

/// A control of another program.
struct AXElement {
    qint64 processIdentifier = 0;
    /// Its address on the accessibility bus. Empty for a program that shows no controls there, which then
    /// stands for its own focused control.
    QString service;
    QString path;

    bool operator==(const AXElement&) const = default;
};

enum class AXRole { other, secureTextField, terminal };

enum class AXError {
    /// The desktop's accessibility service is out of reach.
    apiDisabled,
    /// The program did not answer in time, or had no answer.
    cannotComplete,
};

/// The queries throw AXError, and never block the main thread.
class AccessibilityBridging {
public:
    virtual ~AccessibilityBridging() = default;

    virtual bool isSecureInputEnabled() = 0;
    virtual bool isProcessTrusted() = 0;
    virtual Task<AXElement> focusedElement(qint64 processIdentifier, Duration timeout,
                                           std::stop_token stop) = 0;
    virtual Task<AXRole> role(AXElement element, std::stop_token stop) = 0;
    virtual Task<QString> selectedText(AXElement element, std::stop_token stop) = 0;
};

} // namespace quillory
