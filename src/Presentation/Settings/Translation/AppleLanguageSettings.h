#pragma once

#include "Model/LanguagePairRule.h"
#include "Presentation/Settings/SettingsTexts.h"
#include "Support/Clock.h"
#include "Support/TaskSlot.h"
#include "Translation/OnDevice/OnDeviceEngine.h"

namespace quillory {

/// The row that tells whether the user's pair can be translated on this computer, and opens the list of
/// packs.
class AppleLanguageSettings : public QWidget {
public:
    AppleLanguageSettings(LanguagePairRule::Pair pair, const LanguageStore& language, OnDeviceEngine& engine,
                          Clock& clock);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString hintKey() const;
    void queryStatus();

    LanguagePairRule::Pair m_pair;
    OnDeviceEngine& m_engine;
    Observable<std::optional<LanguageAvailability::Status>> m_status;
    bool m_isManaging = false;
    TaskSlot m_query;
};

} // namespace quillory
