#pragma once

#include <QString>
#include <optional>

namespace quillory {

/// Whether the keyboard is in a password field. Main thread only; the answers come without waiting.
class SecureInputStatus {
public:
    virtual ~SecureInputStatus() = default;

    /// Read inside an Observation, it runs that again whenever the answer may have changed, as far as
    /// isFollowed() tells.
    virtual bool isActive() const = 0;
    /// Whether isActive() announces every change of its answer; where it does not, ask again now and then.
    /// Read inside an Observation, it runs that again when this changes.
    virtual bool isFollowed() const = 0;
    /// The display name of the application that the field belongs to. Nothing while secure input is off,
    /// and for an application that is unknown or has ended.
    virtual std::optional<QString> ownerName() const = 0;
};

} // namespace quillory
