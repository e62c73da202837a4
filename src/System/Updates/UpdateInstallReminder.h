#pragma once

#include "Platform/Preferences.h"
#include "Support/Clock.h"
#include "Support/Observable.h"
#include "Support/TaskSlot.h"

namespace quillory {

/// Asks whether to install a downloaded update now: at once for a new version, then every six hours.
class UpdateInstallReminder {
public:
    /// Yields true for "install now".
    using Prompt = std::function<Task<bool>(QString version, std::stop_token)>;

    UpdateInstallReminder(Preferences& defaults, Clock& clock, Prompt prompt);

    /// The version that waits to be installed.
    const std::optional<QString>& version() const { return m_version(); }

    void offer(const QString& version, std::function<void()> install);
    /// `force` skips the six hours.
    void presentIfDue(bool force);
    /// Forgets the offer, and takes back a question about it.
    void cancel();

    /// Long past, if the question is due at once.
    QDateTime nextPromptDate() const;

private:
    void schedule();
    Task<> ask(QString version, std::stop_token stop);

    Preferences& m_defaults;
    Clock& m_clock;
    Prompt m_prompt;
    Observable<std::optional<QString>> m_version;
    std::function<void()> m_install;
    TaskSlot m_timer;
    TaskSlot m_question;
};

} // namespace quillory
