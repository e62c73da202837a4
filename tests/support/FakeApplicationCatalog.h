/*
 * Answers lookups of applications from fields that a test fills in, whatever the locale.
 */
#pragma once

#include "Platform/ApplicationCatalog.h"

#include <QMap>

namespace quillory {

class FakeApplicationCatalog : public ApplicationCatalog {
public:
    QString folder = "/usr/share/applications";
    QMap<QString, ExcludedApp> byPath;
    QList<InstalledApplication> listed;

    QString applicationsFolder() const override { return folder; }

    std::optional<ExcludedApp> application(const QString& path) const override
    {
        // Reading a missing path from the map would give a default ExcludedApp, which would pass
        // for one that was found.
        return byPath.contains(path) ? std::optional(byPath[path]) : std::nullopt;
    }
    QList<InstalledApplication> applications(const QLocale&) const override { return listed; }
};

} // namespace quillory
