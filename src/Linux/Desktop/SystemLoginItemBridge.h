#pragma once

#include "System/LoginItem/LoginItemBridging.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace quillory {

/// The login item as an XDG autostart entry.
class SystemLoginItemBridge final : public LoginItemBridging {
public:
    explicit SystemLoginItemBridge(
        QString executable = QCoreApplication::applicationFilePath(),
        QString configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        : m_executable(std::move(executable))
        , m_configFolder(std::move(configFolder))
    {}

    LoginItemStatus status() const override;
    bool registerItem() override;
    bool unregisterItem() override;
    /// The desktop's list of startup applications, else the autostart folder itself.
    void openSystemSettings() override;

private:
    QString folder() const { return m_configFolder + "/autostart"; }
    QString entryPath() const;

    QString m_executable;
    QString m_configFolder;
};

} // namespace quillory
