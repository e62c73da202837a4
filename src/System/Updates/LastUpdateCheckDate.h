#pragma once

#include "Platform/Preferences.h"
#include "Support/Observable.h"

namespace quillory {

/// When updates were last checked for, kept across launches.
class LastUpdateCheckDate {
public:
    explicit LastUpdateCheckDate(Preferences& defaults) : m_defaults(defaults)
    {
        // The upper bound keeps a hand-edited number within what a date can hold.
        const double seconds = defaults.number(key).value_or(0);
        if (seconds > 0 && seconds < 1e12)
            m_date = QDateTime::fromMSecsSinceEpoch(qRound64(seconds * 1000), Qt::UTC);
    }

    const std::optional<QDateTime>& operator()() const { return m_date(); }

    void set(const QDateTime& date)
    {
        m_defaults.setNumber(key, double(date.toMSecsSinceEpoch()) / 1000);
        m_date = date;
    }

private:
    static constexpr auto key = "lifecycle.lastUpdateCheckDate";

    Preferences& m_defaults;
    Observable<std::optional<QDateTime>> m_date;
};

} // namespace quillory
