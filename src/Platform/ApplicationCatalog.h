#pragma once

#include "Model/ExcludedApp.h"

#include <QLocale>

namespace quillory {

/// A program that the desktop's menus show.
struct InstalledApplication {
    /// Under the identifier that it has when it is frontmost.
    ExcludedApp application;
    /// A name in the icon theme, or a file.
    QString icon;
    bool isTerminal = false;

    bool operator==(const InstalledApplication&) const = default;
};

/// The installed programs, each described by a desktop entry.
class ApplicationCatalog {
public:
    virtual ~ApplicationCatalog() = default;

    /// The folder that holds the system's desktop entries.
    virtual QString applicationsFolder() const = 0;
    /// The program of the desktop entry at `path`, under the identifier that it has when it is frontmost.
    /// Nothing for any other file.
    virtual std::optional<ExcludedApp> application(const QString& path) const = 0;
    /// Those that the desktop's menus list, by name as `locale` orders words. Kept until a folder of entries
    /// changes.
    virtual QList<InstalledApplication> applications(const QLocale& locale) const = 0;
};

} // namespace quillory
