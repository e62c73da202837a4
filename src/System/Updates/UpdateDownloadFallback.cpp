/*
 * Decides for each archive which host serves it. An item yields an archive only if its fields are
 * well-formed and its address equals one of the two built from its version and build. The first
 * request then goes to the primary host, and one transport failure moves the next request for the
 * same archive to the fallback host.
 */
#include "System/Updates/UpdateDownloadFallback.h"

#include "Platform/AppEndpoints.h"

#include <QRegularExpression>

namespace quillory {

std::optional<UpdateDownloadFallback::Archive> UpdateDownloadFallback::Archive::of(const UpdateItem& item)
{
    static const QRegularExpression version(R"(\A[0-9]+\.[0-9]+\.[0-9]+\z)");
    static const QRegularExpression build(R"(\A[1-9][0-9]{0,9}\z)");
    if (!version.match(item.displayVersion).hasMatch() || !build.match(item.build).hasMatch() ||
        item.contentLength == 0 || !decodeBase64(item.signature.value_or(""), 64))
        return std::nullopt;

    // Version 1.4.0 with build 27 gives v1.4.0-27/Quillory-1.4.0.dmg on both hosts.
    const QString path = QString("v%1-%2/Quillory-%1.dmg").arg(item.displayVersion, item.build);
    Archive archive{AppEndpoints::primaryDownload(path), AppEndpoints::fallbackDownload(path),
                    *item.signature, item.contentLength};
    if (!archive.cdn.isValid() || !archive.github.isValid() ||
        (item.fileURL != archive.cdn && item.fileURL != archive.github))
        return std::nullopt;
    return archive;
}

QUrl UpdateDownloadFallback::requestURL(const Archive& archive)
{
    if (m_archive != archive) {
        reset();
        m_archive = archive;
    }
    // Uses up the pending mark; later requests for this archive stay on the fallback host, and
    // failed() marks no second retry.
    if (std::exchange(m_retryPending, false))
        m_usingFallback = true;
    return m_usingFallback ? archive.github : archive.cdn;
}

bool UpdateDownloadFallback::failed(const std::optional<UpdateError>& error)
{
    if (!m_archive || m_usingFallback || m_retryPending)
        return false;
    m_retryPending = isTransportFailure(error);
    return m_retryPending;
}

bool UpdateDownloadFallback::isTransportFailure(const std::optional<UpdateError>& error)
{
    if (!error || error->code != UpdateError::downloadFailed)
        return false;
    // A failed download without a known cause counts as one that another host might mend.
    if (!error->underlying)
        return true;
    const URLError::Code code = error->underlying->code;
    return error->underlying->isUnreachable() || code == URLError::timedOut ||
           code == URLError::resourceUnavailable || code == URLError::badServerResponse ||
           code == URLError::httpTooManyRedirects;
}

} // namespace quillory
