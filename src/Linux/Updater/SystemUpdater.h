#pragma once

#include "Platform/BundleInfo.h"
#include "Support/Clock.h"
#include "Support/TaskSlot.h"
#include "System/Updates/AppUpdater.h"

#include <QObject>
#include <memory>

namespace quillory {

class StagedUpdate;

/// Checks the feed daily, downloads and verifies a newer release, and installs it when the program quits.
/// A background check shows nothing, unless it finds a release that the user has to fetch.
class SystemUpdater final : public AppUpdater {
public:
    struct Configuration {
        BundleInfo running;
        /// The folder that holds bin/quillory.
        QString installation;
        QUrl feedURL;
        std::optional<QDateTime> lastCheckDate;
        /// Ends the program and starts the given one.
        std::function<void(const QString& executable)> relaunch;
    };

    SystemUpdater(Configuration configuration, Clock& clock, UpdateUserDriver& driver,
                  UpdaterDelegate& delegate);

    void start() override;
    std::optional<QDateTime> lastCheckDate() const override { return m_configuration.lastCheckDate; }
    /// Not while an update waits to be installed.
    bool canCheck() const override { return m_publicKey && !m_isInCycle && !m_staged; }
    void check(UpdateCheck kind) override;

private:
    Task<> checkDaily(std::stop_token stop);
    Task<> runCycle(UpdateCheck kind, std::stop_token stop);
    Task<UpdateItem> findUpdate(std::stop_token stop);
    Task<> fetchAndStage(UpdateItem item, std::stop_token stop);
    void finishCycle(UpdateCheck kind, const std::optional<UpdateError>& error);
    void cancelCycle();
    void installNow();
    std::optional<UpdateError> installStaged();

    Configuration m_configuration;
    Clock& m_clock;
    UpdateUserDriver& m_driver;
    UpdaterDelegate& m_delegate;
    /// Present once started.
    std::optional<QByteArray> m_publicKey;
    bool m_isInCycle = false;
    std::shared_ptr<StagedUpdate> m_staged;
    QObject m_connections;
    TaskSlot m_schedule;
    TaskSlot m_cycle;
};

} // namespace quillory
