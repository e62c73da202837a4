#pragma once

#include "Platform/BundleInfo.h"
#include "Settings/Localization/LanguageStore.h"

namespace quillory {

/// The program's name and version as the settings show them. What the build does not say is empty.
struct SettingsAppVersion {
    explicit SettingsAppVersion(const BundleInfo& bundle = BundleInfo::main())
        : version(bundle.version)
        , build(bundle.build)
    {}

    QString displayText() const { return version.isEmpty() ? name : name + ' ' + version; }
    QString localizedVersion(const LanguageStore& language) const
    {
        return language.string("settings.about.version", version.isEmpty() ? QString("1.0.0") : version,
                               build.isEmpty() ? QString("1") : build);
    }

    bool operator==(const SettingsAppVersion&) const = default;

    QString name = "Quillory";
    QString version;
    QString build;
};

} // namespace quillory
