/*
 * Matches windows to the installed programs and lists those programs by name, working from the
 * desktop entries in a list of folders. It all rests on installed(), which rereads the entries
 * when a folder's date has changed. find() picks the entry for a window, and identify() turns that
 * entry, or the bare class, into an identifier. application() and applications() also ask
 * identify(), so a program and its windows get the same identifier. The const methods fill shared
 * caches without a lock, so calls must not overlap.
 */
#include "Linux/Desktop/SystemApplicationCatalog.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <algorithm>
#include <functional>

namespace quillory {

namespace {

const QString entrySuffix = QStringLiteral(".desktop");

/// The identifiers under which the default exclusions and the protected set list these programs.
constexpr std::pair<QStringView, QStringView> aliases[] = {{u"1Password", u"com.1password.1password"},
                                                           {u"Code", u"com.microsoft.VSCode"}};

/// For the terminals that come without a desktop entry, or whose entry does not lead to their windows.
constexpr QStringView terminalClasses[] = {u"alacritty",   u"cool-retro-term",
                                           u"Eterm",       u"ghostty",
                                           u"guake",       u"kitty",
                                           u"konsole",     u"KOI8RXTerm",
                                           u"mlterm",      u"rxvt",
                                           u"sakura",      u"st",
                                           u"st-256color", u"terminator",
                                           u"terminology", u"tilda",
                                           u"tilix",       u"URxvt",
                                           u"UXTerm",      u"org.wezfurlong.wezterm",
                                           u"XTerm",       u"yakuake"};

// An empty name matches nothing. Otherwise an entry without a StartupWMClass would match a window
// without an instance name.
bool same(QStringView left, QStringView right)
{
    return !left.isEmpty() && left.compare(right, Qt::CaseInsensitive) == 0;
}

bool isTerminalClass(const QString& name)
{
    return name.endsWith("terminal", Qt::CaseInsensitive) ||
           std::ranges::any_of(terminalClasses, [&](QStringView known) { return same(known, name); });
}

bool isInTerminal(const DesktopEntry& entry)
{
    return entry.value("Terminal") == "true";
}

QStringList entryFiles(const QString& folder)
{
    QStringList paths;
    for (QDirIterator files(folder, {'*' + entrySuffix}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        paths << files.next();
    // QDirIterator promises no order. Sorting keeps the first match in find() the same from run to
    // run.
    paths.sort();
    return paths;
}

} // namespace

QString SystemApplicationCatalog::applicationsFolder() const
{
    const QString usual = "/usr/share/applications";
    return m_folders.isEmpty() || m_folders.contains(usual) ? usual : m_folders.last();
}

std::optional<ExcludedApp> SystemApplicationCatalog::application(const QString& path) const
{
    const auto entry = path.endsWith(entrySuffix) ? DesktopEntry::read(path) : std::nullopt;
    if (!entry || entry->value("Type") != "Application")
        return std::nullopt;

    // The identifier is whatever the program's windows will be given, so work out their class and ask.
    QString windowClass = entry->value("StartupWMClass");
    if (windowClass.isEmpty()) {
        const QString id = QFileInfo(path).completeBaseName();
        // The id can lead identify() back to an entry only if that entry is installed. For a file
        // from elsewhere, the program's name stands in.
        const bool isInstalled = std::ranges::count(installed(), id, &Installed::id) > 0;
        windowClass = isInstalled ? id : entry->programName();
    }
    return ExcludedApp::from(path, identify({windowClass, windowClass}).identifier, {entry->name()});
}

QList<InstalledApplication> SystemApplicationCatalog::applications(const QLocale& locale) const
{
    // This must come before the test of m_listed, because installed() resets that list when a
    // folder has changed.
    const std::vector<Installed>& apps = installed();
    if (m_listed && m_listedOrder == locale)
        return *m_listed;

    QList<InstalledApplication> listed;
    for (const Installed& app : apps) {
        const QString windowClass = app.windowClass.isEmpty() ? app.id : app.windowClass;
        const ApplicationIdentity identity = identify({windowClass, windowClass});
        const auto named = ExcludedApp::from(app.id + entrySuffix, identity.identifier, {app.entry.name()});
        // One that runs in a terminal is never frontmost itself: its terminal is.
        if (app.isListed && !isInTerminal(app.entry) && named)
            listed.append({*named, app.entry.value("Icon"), identity.isTerminal});
    }
    // Not the system's order: under the C locale that is the code points', with every capital first.
    QCollator byName(locale);
    // Numbers within names compare by value, so "Tool 9" comes before "Tool 10".
    byName.setNumericMode(true);
    std::ranges::sort(listed, [&](const InstalledApplication& left, const InstalledApplication& right) {
        const int order = byName.compare(left.application.displayName, right.application.displayName);
        return order != 0 ? order < 0 : left.application.bundleID < right.application.bundleID;
    });
    m_listed = listed;
    m_listedOrder = locale;
    return listed;
}

ApplicationIdentity SystemApplicationCatalog::identify(const WindowClass& windowClass) const
{
    ApplicationIdentity identity{windowClass.name, windowClass.name, isTerminalClass(windowClass.name)};
    if (const Installed* found = find(windowClass)) {
        identity.identifier = found->id;
        if (!found->entry.name().isEmpty())
            identity.name = found->entry.name();
        // A class already known as a terminal stays one, even if its entry has no such category.
        identity.isTerminal |= found->entry.hasCategory("TerminalEmulator") || isInTerminal(found->entry);
    }
    // Comes last, so that an alias also replaces an entry's id: class "Code" with the entry "code"
    // becomes "com.microsoft.VSCode". The name stays the entry's.
    for (const auto& [name, identifier] : aliases) {
        if (same(name, windowClass.name) || same(name, identity.identifier))
            identity.identifier = identifier.toString();
    }
    return identity;
}

// For the class "konsole" and an entry "org.kde.konsole" without a StartupWMClass, the first three
// rules fail and the fourth matches the part after the last dot. The pointer goes into m_installed
// and lasts until installed() next rebuilds it.
const SystemApplicationCatalog::Installed* SystemApplicationCatalog::find(const WindowClass& window) const
{
    const auto namesWindow = [&](const QString& name) {
        return same(name, window.name) || same(name, window.instance);
    };
    // Surest first. A browser's web applications share its class and differ in the instance.
    const std::function<bool(const Installed&)> rules[] = {
        [&](const Installed& app) {
            return !window.instance.isEmpty() && app.windowClass == window.instance;
        },
        [&](const Installed& app) { return same(app.windowClass, window.name); },
        [&](const Installed& app) { return namesWindow(app.windowClass) || namesWindow(app.id); },
        [&](const Installed& app) { return namesWindow(app.id.section('.', -1)); },
        [&](const Installed& app) {
            // Several entries can start the same program, so its name counts only for an entry
            // that gives no window class of its own.
            return namesWindow(app.programName) && app.windowClass.isEmpty() && !isInTerminal(app.entry);
        },
    };
    const std::vector<Installed>& apps = installed();
    // Each rule goes through all the entries before the next is tried, so a loose match early in
    // the list cannot beat a surer one further down.
    for (const auto& rule : rules) {
        if (const auto found = std::ranges::find_if(apps, rule); found != apps.end())
            return &*found;
    }
    return nullptr;
}

const std::vector<SystemApplicationCatalog::Installed>& SystemApplicationCatalog::installed() const
{
    QList<QDateTime> dates;
    for (const QString& folder : m_folders)
        dates << QFileInfo(folder).lastModified();
    if (dates == m_folderDates)
        return m_installed;

    // These dates were taken before the folders are read, so a change during the reading shows as
    // a new date at the next call.
    m_folderDates = dates;
    m_installed.clear();
    m_listed.reset();
    // A program's own entry goes before its helpers, such as a handler for its links.
    std::vector<Installed> helpers;
    QSet<QString> seen;
    for (const QString& folder : m_folders) {
        for (const QString& path : entryFiles(folder)) {
            // The id is the path below the folder with its slashes turned into hyphens:
            // "kde/editor.desktop" becomes "kde-editor".
            const QString id =
                QDir(folder).relativeFilePath(path).chopped(entrySuffix.size()).replace('/', '-');
            const auto entry = seen.contains(id) ? std::nullopt : DesktopEntry::read(path);
            // Marked even if the entry is then left out, so that one with Hidden=true in an
            // earlier folder also hides its namesake in a later one.
            seen << id;
            if (entry && entry->value("Type") == "Application" && entry->value("Hidden") != "true") {
                const bool isListed = entry->value("NoDisplay") != "true";
                (isListed ? m_installed : helpers)
                    .push_back({id, entry->value("StartupWMClass"), entry->programName(), *entry, isListed});
            }
        }
    }
    // find() takes the first match of a rule, so a helper is chosen only if no listed entry meets
    // the same rule.
    m_installed.insert(m_installed.end(), helpers.begin(), helpers.end());
    return m_installed;
}

} // namespace quillory
