#pragma once

#include "Linux/Desktop/DesktopEntry.h"
#include "Platform/ApplicationCatalog.h"

#include <QDateTime>
#include <QStandardPaths>
#include <vector>

namespace quillory {

/// The two names in a window's WM_CLASS.
struct WindowClass {
    QString instance;
    QString name;
};

struct ApplicationIdentity {
    QString identifier;
    QString name;
    bool isTerminal = false;

    bool operator==(const ApplicationIdentity&) const = default;
};

/// The installed desktop entries. They are read at first use, and again when one of their folders has
/// changed.
class SystemApplicationCatalog final : public ApplicationCatalog {
public:
    /// An entry in an earlier folder hides those with its id in later ones.
    explicit SystemApplicationCatalog(
        QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        : m_folders(std::move(folders))
    {}

    QString applicationsFolder() const override;
    std::optional<ExcludedApp> application(const QString& path) const override;
    QList<InstalledApplication> applications(const QLocale& locale) const override;

    /// The program that a window of this class belongs to. Without an entry, the class stands for it.
    ApplicationIdentity identify(const WindowClass& windowClass) const;

private:
    struct Installed {
        QString id;
        QString windowClass;
        QString programName;
        DesktopEntry entry;
        /// Not a helper that the menus leave out.
        bool isListed = true;
    };

    const std::vector<Installed>& installed() const;
    const Installed* find(const WindowClass& windowClass) const;

    QStringList m_folders;
    mutable std::vector<Installed> m_installed;
    mutable QList<QDateTime> m_folderDates;
    mutable std::optional<QList<InstalledApplication>> m_listed;
    /// The locale whose order `m_listed` follows.
    mutable QLocale m_listedOrder;
};

} // namespace quillory
