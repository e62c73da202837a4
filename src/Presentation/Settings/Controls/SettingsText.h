#pragma once

#include <QString>
#include <functional>

namespace quillory {

/// A text that a control shows: a fixed one, or a function that the control observes.
class SettingsText {
public:
    SettingsText(QString text = {}) : m_read([text = std::move(text)] { return text; }) {}

    template <class Read>
        requires std::is_invocable_r_v<QString, Read> && (!std::is_same_v<Read, SettingsText>)
    SettingsText(Read read) : m_read(std::move(read))
    {}

    QString operator()() const { return m_read(); }

private:
    std::function<QString()> m_read;
};

} // namespace quillory
