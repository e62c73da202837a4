#pragma once

#include "Presentation/Settings/Controls/SettingsSheet.h"
#include "Presentation/Settings/SettingsTexts.h"
#include "Presentation/Settings/Translation/LanguagePacks.h"

namespace quillory {

/// The sheet that lists every language's pack. It stays open while one is being installed.
class ApplePackageList : public SettingsSheet {
public:
    ApplePackageList(QWidget* opener, LanguagePairRule::Pair pair, const LanguageStore& language,
                     OnDeviceEngine& engine, Clock& clock);

protected:
    void showEvent(QShowEvent*) override { m_packs.setWatched(true); }
    void hideEvent(QHideEvent*) override { m_packs.setWatched(false); }

private:
    QList<TranslationLanguage> sortedLanguages() const;
    QWidget* makeRows(const QList<TranslationLanguage>& languages);
    QWidget* makeRow(TranslationLanguage language);
    QWidget* makeControl(TranslationLanguage language);

    const SettingsTexts m_text;
    LanguagePacks m_packs;
};

} // namespace quillory
