#pragma once

#include "Model/LanguagePairRule.h"
#include "Support/Clock.h"
#include "Support/Observable.h"
#include "Support/TaskSlot.h"
#include "Translation/OnDevice/OnDeviceEngine.h"

#include <QMap>

namespace quillory {

/// The state of the pack of every language with the user's own, and the installation of one at a time.
/// What it tells is observable.
class LanguagePacks {
public:
    using Status = LanguageAvailability::Status;

    LanguagePacks(LanguagePairRule::Pair pair, OnDeviceEngine& engine, Clock& clock);

    /// The user's own language; for that one itself, the second language.
    TranslationLanguage counterpart(TranslationLanguage language) const;
    /// Nothing until every pair has been asked for.
    std::optional<Status> status(TranslationLanguage language) const;
    bool isPreparing() const { return m_active().has_value(); }
    /// Also true of the same pair seen from its other language.
    bool isPreparing(TranslationLanguage language) const;
    std::optional<TranslationLanguage> failed() const { return m_failed(); }

    /// While they are watched and none is being installed, the states are read again every five seconds.
    void setWatched(bool isWatched);
    void prepare(TranslationLanguage language);

private:
    Task<> poll(std::stop_token stop);
    Task<> install(TranslationLanguage language, std::stop_token stop);

    LanguagePairRule::Pair m_pair;
    OnDeviceEngine& m_engine;
    Clock& m_clock;
    bool m_isWatched = false;
    Observable<QMap<TranslationLanguage, Status>> m_statuses;
    Observable<std::optional<TranslationLanguage>> m_active;
    Observable<std::optional<TranslationLanguage>> m_failed;
    TaskSlot m_polling;
    TaskSlot m_preparation;
};

} // namespace quillory
