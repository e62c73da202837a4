/*
 * Puts a silent second attempt around a failed download. A transport failure leaves a retry
 * pending in the route; the end of that cycle then starts one more check, whose found update is
 * accepted without asking and whose download goes to the other host.
 */
#include "System/Updates/FallbackUpdateUserDriver.h"

namespace quillory {

void FallbackUpdateUserDriver::prepareDownload(const UpdateItem& item, QUrl& address)
{
    if (const auto archive = UpdateDownloadFallback::Archive::of(item))
        address = m_route.requestURL(*archive);
    else
        m_route.reset();
}

bool FallbackUpdateUserDriver::retryDownloadIfNeeded(AppUpdater& updater, UpdateCheck check,
                                                     const std::optional<UpdateError>& error)
{
    if (!shouldSuppressError(error) || !updater.canCheck()) {
        resetDownload();
        return false;
    }
    // Set before check(), so that an error in the second cycle is shown and can't start a third.
    m_retryStarted = true;
    updater.check(check);
    return true;
}

void FallbackUpdateUserDriver::resetDownload()
{
    m_route.reset();
    m_retryStarted = false;
}

Task<bool> FallbackUpdateUserDriver::showUpdateFound(UpdateItem item, std::stop_token stop)
{
    const auto archive = UpdateDownloadFallback::Archive::of(item);
    // Only the archive whose download has just failed skips the question; a different release is
    // asked about as usual.
    if (!item.isInformationOnly && archive && m_route.canResume(*archive))
        co_return true;
    co_return co_await m_standard.showUpdateFound(std::move(item), stop);
}

void FallbackUpdateUserDriver::showUpdaterError(const UpdateError& error)
{
    if (!shouldSuppressError(error))
        m_standard.showUpdaterError(error);
}

bool FallbackUpdateUserDriver::shouldSuppressError(const std::optional<UpdateError>& error) const
{
    return !m_retryStarted && m_route.isRetryPending() && UpdateDownloadFallback::isTransportFailure(error);
}

} // namespace quillory
