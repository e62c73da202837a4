#include "Presentation/Updates/StandardUpdateUserDriver.h"

#include "Support/Continuation.h"

#include <QPointer>

namespace quillory {

namespace {

const char* messageKey(UpdateError::Code code)
{
    switch (code) {
    case UpdateError::downloadFailed:
        return "updates.error.download";
    case UpdateError::notAuthentic:
    case UpdateError::invalidArchive:
    case UpdateError::missingPublicKey:
        return "updates.error.verification";
    case UpdateError::folderNotWritable:
        return "updates.error.not_writable";
    case UpdateError::folderShared:
        return "updates.error.shared_folder";
    case UpdateError::installationFailed:
        return "updates.error.installation";
    case UpdateError::installationIncomplete:
        return "updates.error.incomplete";
    case UpdateError::libraryMissing:
        return "updates.error.library";
    default:
        return "updates.error.feed";
    }
}

} // namespace

StandardUpdateUserDriver::StandardUpdateUserDriver(const LanguageStore& language,
                                                   const Appearance& appearance, QString runningVersion,
                                                   std::function<void()> openDownloadPage)
    : m_language(language)
    , m_appearance(appearance)
    , m_runningVersion(std::move(runningVersion))
    , m_openDownloadPage(std::move(openDownloadPage))
{}

Task<bool> StandardUpdateUserDriver::showUpdateFound(UpdateItem item, std::stop_token stop)
{
    const bool isManual = item.isInformationOnly;
    const UpdateWindow::Page page{
        .title = text("updates.found.title", item.displayVersion),
        .message =
            text(isManual ? "updates.found.manual.message" : "updates.found.message", m_runningVersion),
        .confirm = text(isManual ? "updates.found.manual.action" : "updates.found.action"),
        .decline = text("updates.ready.later")};
    const bool isConfirmed = co_await ask(page, stop);
    if (isConfirmed && isManual)
        m_openDownloadPage();
    co_return isConfirmed && !isManual;
}

void StandardUpdateUserDriver::showDownload(const UpdateItem& item, std::function<void()> cancel)
{
    window().present({.title = text("updates.download.title", item.displayVersion),
                      .message = text("updates.download.message"),
                      .decline = text("updates.download.cancel"),
                      .showsProgress = true,
                      .onAnswer = [cancel = std::move(cancel)](bool) { cancel(); }});
}

void StandardUpdateUserDriver::showDownloadProgress(double fraction)
{
    if (m_window)
        m_window->setProgress(fraction);
}

void StandardUpdateUserDriver::showUpToDate()
{
    window().present({.title = text("updates.current.title"),
                      .message = text("updates.current.message", m_runningVersion),
                      .confirm = text("updates.ok")});
}

void StandardUpdateUserDriver::showUpdaterError(const UpdateError& error)
{
    window().present({.title = text("updates.error.title"),
                      .message = text(messageKey(error.code), error.missingLibrary),
                      .confirm = text("updates.ok")});
}

void StandardUpdateUserDriver::dismiss()
{
    if (m_window)
        m_window->dismiss();
}

Task<bool> StandardUpdateUserDriver::askToInstallNow(QString version, std::stop_token stop)
{
    return ask({.title = text("updates.ready.title", version),
                .message = text("updates.ready.message"),
                .confirm = text("updates.ready.install"),
                .decline = text("updates.ready.later")},
               std::move(stop));
}

Task<bool> StandardUpdateUserDriver::ask(UpdateWindow::Page page, std::stop_token stop)
{
    const Continuation<bool> answer;
    page.onAnswer = [answer](bool isConfirmed) { answer.resume(isConfirmed); };
    window().present(page);
    const std::stop_callback withdraw(stop, [shown = QPointer(m_window.get())] {
        if (shown)
            shown->dismiss();
    });
    co_return co_await answer.wait(stop);
}

SettingsText StandardUpdateUserDriver::text(const QString& key, const QString& argument) const
{
    return [&language = m_language, key, argument] { return language.string(key, argument); };
}

UpdateWindow& StandardUpdateUserDriver::window()
{
    if (!m_window)
        m_window = std::make_unique<UpdateWindow>(m_appearance);
    return *m_window;
}

} // namespace quillory
