#include "Presentation/Settings/Translation/LanguagePacks.h"

namespace quillory {

LanguagePacks::LanguagePacks(LanguagePairRule::Pair pair, OnDeviceEngine& engine, Clock& clock)
    : m_pair(pair)
    , m_engine(engine)
    , m_clock(clock)
{}

TranslationLanguage LanguagePacks::counterpart(TranslationLanguage language) const
{
    return language == m_pair.my ? m_pair.second : m_pair.my;
}

std::optional<LanguagePacks::Status> LanguagePacks::status(TranslationLanguage language) const
{
    return m_statuses().contains(language) ? std::optional(m_statuses().value(language)) : std::nullopt;
}

bool LanguagePacks::isPreparing(TranslationLanguage language) const
{
    const TranslationLanguage other = counterpart(language);
    return m_active() == language || (m_active() == other && counterpart(other) == language);
}

void LanguagePacks::setWatched(bool isWatched)
{
    m_isWatched = isWatched;
    if (isWatched && !isPreparing())
        m_polling.start([this](std::stop_token stop) { return poll(stop); });
    else
        m_polling.cancel();
}

void LanguagePacks::prepare(TranslationLanguage language)
{
    if (isPreparing())
        return;
    m_polling.cancel();
    m_failed = std::nullopt;
    m_active = language;
    m_preparation.start([this, language](std::stop_token stop) { return install(language, stop); });
}

Task<> LanguagePacks::poll(std::stop_token stop)
{
    for (;;) {
        QMap<TranslationLanguage, Status> found;
        for (const TranslationLanguage language : allCases<TranslationLanguage>())
            found.insert(language, co_await m_engine.pairStatus(language, counterpart(language), stop));
        m_statuses = found;
        if (m_failed() && status(*m_failed()) == Status::installed)
            m_failed = std::nullopt;
        co_await m_clock.sleep(5s, stop);
    }
}

Task<> LanguagePacks::install(TranslationLanguage language, std::stop_token stop)
{
    try {
        const auto session = m_engine.makeSession(codeOf(language), codeOf(counterpart(language)));
        co_await session->prepareTranslation(stop);
    } catch (...) {
        throwIfCancelled(stop);
        m_failed = language;
    }
    m_active = std::nullopt;
    setWatched(m_isWatched);
}

} // namespace quillory
