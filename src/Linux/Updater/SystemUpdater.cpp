/*
 * Runs one update cycle at a time, begun by a timer or by the user. start() must come first, since
 * canCheck() refuses without the decoded key. A cycle finds a release, checks that the
 * installation can be replaced, then downloads and stages it, which leaves it in m_staged.
 * Quitting or installNow() takes it from there, both through installStaged(). Failures travel as
 * UpdateError to runCycle(), which decides what is shown and reports the end to the delegate.
 */
#include "Linux/Updater/SystemUpdater.h"

#include "Linux/Updater/InstalledTree.h"
#include "Linux/Updater/StagedUpdate.h"
#include "Linux/Updater/UpdateFeed.h"
#include "Model/TranslationError.h"
#include "Platform/HTTPSession.h"
#include "Support/Worker.h"

#include <QCoreApplication>
#include <algorithm>

namespace quillory {

namespace {

constexpr Duration checkInterval = 24h;
/// Keeps a check that is due out of the way of the launch.
constexpr Duration launchDelay = 3s;
/// A timer stands still while the machine sleeps, so the wall clock is looked at this often.
constexpr Duration longestSleep = 1h;
constexpr qint64 megabyte = 1 << 20;

/// Throws `failure`, with what went wrong.
Task<QByteArray> fetch(QUrl url, HTTPSession::Configuration limits, HTTPSession::Progress onProgress,
                       UpdateError::Code failure, std::stop_token stop)
{
    try {
        if (url.scheme() != "https")
            throw URLError{URLError::unsupportedURL};
        limits.followsRedirects = true;
        HTTPSession session(limits);
        // An archive must arrive as the bytes that were signed, even from a server that calls them gzip.
        const HTTPRequest request{.url = url, .headers = {{"Accept-Encoding", "identity"}}, .timeout = 30s};
        HTTPResponse response = co_await session.perform(request, std::move(onProgress), stop);
        if (!response.isSuccess())
            throw URLError{URLError::badServerResponse};
        co_return response.body;
    } catch (const URLError& error) {
        // Whatever went wrong leaves under the caller's code, so that runCycle() has one type to
        // catch.
        throw UpdateError{failure, error};
    } catch (const TranslationError&) {
        throw UpdateError{failure, URLError{URLError::badServerResponse}};
    }
}

} // namespace

SystemUpdater::SystemUpdater(Configuration configuration, Clock& clock, UpdateUserDriver& driver,
                             UpdaterDelegate& delegate)
    : m_configuration(std::move(configuration))
    , m_clock(clock)
    , m_driver(driver)
    , m_delegate(delegate)
{}

void SystemUpdater::start()
{
    // A key that does not decode ends this before the quit handler and the timer exist, and
    // canCheck() stays false.
    m_publicKey = decodeBase64(m_configuration.running.updatePublicKey, 32);
    if (!m_publicKey)
        throw UpdateError{UpdateError::missingPublicKey};
    // Should this fail, the old version stays, and its next check finds the update again.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &m_connections, [this] {
        if (m_staged)
            installStaged();
    });
    m_schedule.start([this](std::stop_token stop) { return checkDaily(stop); });
}

void SystemUpdater::check(UpdateCheck kind)
{
    if (!canCheck())
        return;
    m_isInCycle = true;
    // Set when a check begins, not when it succeeds: a failed one counts too, and one by the user
    // puts off the daily one.
    m_configuration.lastCheckDate = m_clock.now();
    m_cycle.start([this, kind](std::stop_token stop) { return runCycle(kind, stop); });
}

Task<> SystemUpdater::checkDaily(std::stop_token stop)
{
    for (Duration wait = launchDelay;;) {
        co_await m_clock.sleep(wait, stop);
        const Duration elapsed =
            lastCheckDate() ? Duration(lastCheckDate()->msecsTo(m_clock.now())) : checkInterval;
        // A negative time means that the clock was set back to before the last check. Waiting for
        // it to catch up could take far longer than a day.
        const bool isDue = elapsed >= checkInterval || elapsed < 0ms;
        // While a cycle runs or an update waits, check() returns without touching the date, so the
        // check stays due and is tried again an hour later.
        if (isDue)
            check(UpdateCheck::background);
        // If the last check was 23 h 40 min ago, this sleeps for 20 min; if it was 5 h ago, the
        // remaining 19 h are cut to one hour.
        wait = isDue ? longestSleep : std::min(longestSleep, checkInterval - elapsed);
    }
}

Task<> SystemUpdater::runCycle(UpdateCheck kind, std::stop_token stop)
{
    const bool isWatched = kind == UpdateCheck::userInitiated;
    std::optional<UpdateError> error;
    try {
        const UpdateItem item = co_await findUpdate(stop);
        // Comes before the download, so that nothing is fetched for a folder that cannot be
        // replaced. It reads the whole folder, hence the worker.
        if (!item.isInformationOnly)
            co_await runOnWorker(
                [folder = m_configuration.installation] { StagedUpdate::checkReplaceable(folder); }, stop);
        if (isWatched || item.isInformationOnly) {
            const bool isWanted = co_await m_driver.showUpdateFound(item, stop);
            // A release that is for information only ends here whatever the answer, as there is
            // nothing to download. Thus only a watched cycle gets as far as showDownload().
            if (!isWanted || item.isInformationOnly)
                throw UpdateError{UpdateError::cancelled};
            m_driver.showDownload(item, [this] { cancelCycle(); });
        }
        co_await fetchAndStage(item, stop);
        m_driver.dismiss();
        m_delegate.willInstallOnQuit(item, [this] { installNow(); });
    } catch (const UpdateError& failure) {
        error = failure;
    }

    // Having no newer release arrives as an error as well. A background cycle shows none of its
    // failures; they reach the delegate through finishCycle().
    if (error && error->code == UpdateError::cancelled)
        m_driver.dismiss();
    else if (error && isWatched)
        error->code == UpdateError::noUpdate ? m_driver.showUpToDate() : m_driver.showUpdaterError(*error);
    finishCycle(kind, error);
}

Task<UpdateItem> SystemUpdater::findUpdate(std::stop_token stop)
{
    const QUrl url = m_delegate.feedURL().value_or(m_configuration.feedURL);
    const auto item = newestRelease(co_await fetch(url, {.timeout = 1min, .maximumBodySize = megabyte}, {},
                                                   UpdateError::feedUnavailable, stop));
    // Compared as numbers, since as text build 10 would sort before build 9. An equal build is no
    // update.
    if (!item || item->build.toLongLong() <= m_configuration.running.build.toLongLong())
        throw UpdateError{UpdateError::noUpdate};
    co_return UpdateItem(*item);
}

Task<> SystemUpdater::fetchAndStage(UpdateItem item, std::stop_token stop)
{
    QUrl address = item.fileURL.value_or(QUrl());
    m_delegate.willDownload(item, address);

    const auto length = qint64(item.contentLength);
    // 3 of 12 bytes give 0.25. With a length of 0, or with more bytes than stated, this reports 1
    // and never divides.
    const auto report = [this, length](qint64 received) {
        m_driver.showDownloadProgress(received < length ? double(received) / double(length) : 1);
    };
    QByteArray archive;
    try {
        // The margin is for a host's error page.
        archive = co_await fetch(address, {.timeout = 2h, .maximumBodySize = length + megabyte}, report,
                                 UpdateError::downloadFailed, stop);
    } catch (const UpdateError& error) {
        m_delegate.downloadFailed(error);
        throw;
    }

    // Captures copies, so that the worker reads no member of this object while the main flow goes
    // on.
    const auto stage = [archive, item, key = *m_publicKey, folder = m_configuration.installation] {
        return std::make_shared<StagedUpdate>(archive, item, key, folder);
    };
    // Assigned only after the release has been verified and unpacked. From here on canCheck() is
    // false until the update is taken.
    m_staged = co_await runOnWorker(stage, stop);
}

void SystemUpdater::finishCycle(UpdateCheck kind, const std::optional<UpdateError>& error)
{
    m_isInCycle = false;
    m_delegate.didFinishCycle(kind, error);
}

void SystemUpdater::cancelCycle()
{
    m_cycle.cancel();
    m_driver.dismiss();
    // The handler that leads here is handed out only in a watched cycle, so the kind is known.
    finishCycle(UpdateCheck::userInitiated, UpdateError{UpdateError::cancelled});
}

void SystemUpdater::installNow()
{
    if (!m_staged)
        return;
    if (const auto error = installStaged()) {
        m_driver.showUpdaterError(*error);
        finishCycle(UpdateCheck::userInitiated, error);
    } else {
        // The exchange keeps the installation's path, so this names the new version. The quit that
        // follows finds m_staged empty and does not swap the folders back.
        m_configuration.relaunch(InstalledTree::executableIn(m_configuration.installation));
    }
}

std::optional<UpdateError> SystemUpdater::installStaged()
{
    try {
        // Emptied before the attempt, so a failed update is not tried twice and a new check is
        // possible. The staging folder, which holds the old version after a successful exchange,
        // goes at the end of this statement.
        std::exchange(m_staged, nullptr)->install();
        return std::nullopt;
    } catch (const UpdateError& error) {
        return error;
    }
}

} // namespace quillory
