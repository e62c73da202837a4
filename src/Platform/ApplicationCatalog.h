#pragma once

#include "Model/ExcludedApp.h"

namespace quillory {

/// The installed programs, each described by a desktop entry.
class ApplicationCatalog {
public:
    virtual ~ApplicationCatalog() = default;

    /// The folder that holds the system's desktop entries.
    virtual QString applicationsFolder() const = 0;
    /// The program of the desktop entry at `path`, under the identifier that it has when it is frontmost.
    /// Nothing for any other file.
    virtual std::optional<ExcludedApp> application(const QString& path) const = 0;
};

} // namespace quillory
