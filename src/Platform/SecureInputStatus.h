#pragma once

#include <QString>
#include <optional>

namespace quillory {

/// Whether the keyboard is in a password field. Main thread only; both answers come without waiting.
class SecureInputStatus {
public:
    virtual ~SecureInputStatus() = default;

    virtual bool isActive() const = 0;
    /// The display name of the application that the field belongs to. Nothing while secure input is off,
    /// and for an application that is unknown or has ended.
    virtual std::optional<QString> ownerName() const = 0;
};

} // namespace quillory
