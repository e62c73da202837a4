#include "Presentation/Settings/Translation/AppleLanguageSettings.h"

#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsRow.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Presentation/Settings/Translation/ApplePackageList.h"

namespace quillory {

AppleLanguageSettings::AppleLanguageSettings(LanguagePairRule::Pair pair, const LanguageStore& language,
                                             OnDeviceEngine& engine, Clock& clock)
    : m_pair(pair)
    , m_engine(engine)
{
    const SettingsTexts text(language);
    auto* manage = new SettingsActionButton(text("settings.apple.manage"), [this, &language, &clock] {
        m_isManaging = true;
        auto* sheet = new ApplePackageList(this, m_pair, language, m_engine, clock);
        connect(sheet, &QObject::destroyed, this, [this] {
            m_isManaging = false;
            queryStatus();
        });
    });
    fillColumn(this, 0,
               {new SettingsRow(text("settings.apple.languages"), text.varying([this] { return hintKey(); }),
                                identified("settings.apple.manage", manage))});
}

void AppleLanguageSettings::showEvent(QShowEvent*)
{
    if (!m_isManaging)
        queryStatus();
}

QString AppleLanguageSettings::hintKey() const
{
    if (!m_status())
        return "settings.apple.checking";
    if (m_status() == LanguageAvailability::Status::installed)
        return "settings.apple.installed";
    return m_status() == LanguageAvailability::Status::supported ? "settings.apple.missing"
                                                                 : "settings.apple.unsupported";
}

void AppleLanguageSettings::queryStatus()
{
    m_query.start([this](std::stop_token stop) -> Task<> {
        const auto status = co_await m_engine.pairStatus(m_pair.my, m_pair.second, stop);
        m_status = status;
    });
}

} // namespace quillory
