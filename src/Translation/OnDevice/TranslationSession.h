#pragma once

#include "Support/Task.h"

#include <QString>

namespace quillory {

/// A failure of the on-device engine or of the installation of a pack.
struct OnDeviceTranslationError {
    QString message;
};

/// The on-device engine set up for one direction. Both operations throw OnDeviceTranslationError.
class TranslationSession {
public:
    virtual ~TranslationSession() = default;

    virtual Task<QString> translate(QString text, std::stop_token stop) = 0;
    /// Has the system install the pair's pack, for which it may ask the user.
    virtual Task<> prepareTranslation(std::stop_token stop) = 0;
};

} // namespace quillory
