/*
 * Supplies the default excluded applications and builds new entries from an application's file,
 * identifier and names.
 */
#include "Model/ExcludedApp.h"

#include "Support/Unicode.h"

#include <QFileInfo>
#include <algorithm>

namespace quillory {

QList<ExcludedApp> ExcludedApp::defaults()
{
    // A terminal must stay first, because terminals() returns the first entry.
    return {{"com.apple.Terminal", "Terminal"},
            {"com.googlecode.iterm2", "iTerm2"},
            {"com.microsoft.VSCode", "Visual Studio Code"},
            {"com.1password.1password", "1Password"}};
}

bool ExcludedApp::standsForTerminals() const
{
    return matches("com.apple.Terminal") || matches("com.googlecode.iterm2");
}

std::optional<ExcludedApp> ExcludedApp::from(const QString& path, const QString& bundleID, QStringList names)
{
    if (unicode::isBlank(bundleID))
        return std::nullopt;
    // The identifier is known not to be blank, so with it at the end the search below always finds
    // a name.
    names << QFileInfo(path).completeBaseName() << bundleID;
    return ExcludedApp{bundleID, *std::ranges::find_if_not(names, unicode::isBlank)};
}

} // namespace quillory
