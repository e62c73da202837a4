#pragma once

#include <QUrl>

#include <functional>

namespace quillory {

/// Answers at once and never prompts.
class PermissionsBridging {
public:
    virtual ~PermissionsBridging() = default;

    virtual bool isAccessibilityTrusted() = 0;
    virtual bool isScreenCaptureGranted() = 0;
    /// Opens the settings pane that `address` names.
    virtual bool openURL(const QUrl& address) = 0;

    /// Called when an answer that the bridge had to wait for has changed.
    std::function<void()> onChange;
};

} // namespace quillory
