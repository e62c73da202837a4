#pragma once

#include "Platform/Preferences.h"
#include "Support/Worker.h"

#include <atomic>

namespace quillory {

/// Preferences in a JSON file, which is read once and rewritten off the main thread after each change.
/// A file that cannot be written costs only the memory of the changes at the next launch.
class FilePreferences final : public Preferences {
public:
    /// $XDG_CONFIG_HOME/Quillory/preferences.json
    static QString standardPath();

    explicit FilePreferences(QString path = standardPath());

    std::optional<QString> applicationSupportFolder() const override;

private:
    void persist() override;
    bool setAside() const;

    QString m_path;
    /// False while a file that we could neither read nor move holds the place.
    bool m_mayWrite = true;
    std::atomic<quint64> m_newestWrite = 0;
    /// Last, so that its jobs finish while the other members are alive.
    SerialQueue m_writes;
};

} // namespace quillory
