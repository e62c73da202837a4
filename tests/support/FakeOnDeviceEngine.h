/*
 * Plays a translation engine whose sessions do no work of their own. Status queries are answered
 * from a table, while translations and preparations are queued as calls that the test settles
 * through the stored continuation. Sessions write into the engine's lists, so the engine must
 * outlive them.
 */
#pragma once

#include "Support/Continuation.h"
#include "Translation/OnDevice/OnDeviceEngine.h"

#include <QMap>
#include <optional>

namespace quillory {

/// Directions are written "en>es".
class FakeOnDeviceEngine final : public OnDeviceEngine {
public:
    /// An operation of a session, which waits until the test resumes or fails its outcome.
    template <class T>
    struct Call {
        QString direction;
        QString text;
        Continuation<T> outcome;
        std::stop_token stop;
    };

    Task<Status> status(LanguageCode source, LanguageCode target, std::stop_token stop) override
    {
        statusQueries.append(direction(source, target));
        co_await nextTurn(stop);
        // Looked up after the turn, so a status set while the query waits still counts. A
        // direction missing from the table, such as "en>es" in an empty one, gives the default.
        co_return statuses.value(direction(source, target), defaultStatus);
    }

    std::unique_ptr<TranslationSession> makeSession(const LanguageCode& source,
                                                    const LanguageCode& target) override
    {
        return std::make_unique<Session>(*this, direction(source, target));
    }

    QMap<QString, Status> statuses;
    Status defaultStatus = Status::unsupported;
    /// When set, every translation yields this without waiting for the test.
    std::optional<QString> answer;

    QStringList statusQueries;
    QList<Call<QString>> translations;
    QList<Call<void>> preparations;

private:
    class Session final : public TranslationSession {
    public:
        Session(FakeOnDeviceEngine& engine, QString direction)
            : m_engine(engine)
            , m_direction(std::move(direction))
        {}

        Task<QString> translate(QString text, std::stop_token stop) override
        {
            const Continuation<QString> outcome;
            m_engine.translations.append({m_direction, text, outcome, stop});
            // The call is already recorded, so a translation with a preset answer shows up in
            // `translations` too.
            if (m_engine.answer)
                outcome.resume(*m_engine.answer);
            return outcome.wait(stop);
        }
        Task<> prepareTranslation(std::stop_token stop) override
        {
            const Continuation<> outcome;
            // `answer` has no effect here: a preparation waits for the test even when translations
            // do not.
            m_engine.preparations.append({m_direction, {}, outcome, stop});
            return outcome.wait(stop);
        }

    private:
        FakeOnDeviceEngine& m_engine;
        QString m_direction;
    };

    static QString direction(const LanguageCode& source, const LanguageCode& target)
    {
        return source.rawValue + '>' + target.rawValue;
    }
};

} // namespace quillory
