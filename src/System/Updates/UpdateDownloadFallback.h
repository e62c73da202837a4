#pragma once

#include "System/Updates/UpdateError.h"
#include "System/Updates/UpdateItem.h"

namespace quillory {

/// Which host the current archive is fetched from: the primary one, then, once, the fallback host.
class UpdateDownloadFallback {
public:
    /// A release that is known to lie on both hosts.
    struct Archive {
        QUrl cdn;
        QUrl github;
        QString signature;
        quint64 size = 0;

        /// Nothing unless the item is well-formed and names its own place on one of the hosts.
        static std::optional<Archive> of(const UpdateItem& item);

        bool operator==(const Archive&) const = default;
    };

    QUrl requestURL(const Archive& archive);
    /// Whether this failure has marked a retry.
    bool failed(const std::optional<UpdateError>& error);
    bool isRetryPending() const { return m_retryPending; }
    bool canResume(const Archive& archive) const { return m_retryPending && m_archive == archive; }
    void reset() { *this = {}; }

    /// Whether another host might do better.
    static bool isTransportFailure(const std::optional<UpdateError>& error);

private:
    std::optional<Archive> m_archive;
    bool m_usingFallback = false;
    bool m_retryPending = false;
};

} // namespace quillory
