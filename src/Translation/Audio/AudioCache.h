#pragma once

#include <QByteArray>
#include <QStringList>
#include <list>
#include <optional>

namespace quillory {

/// Downloaded speech, in memory only. What was stored longest ago goes first.
class AudioCache {
public:
    using Key = QStringList;

    static constexpr std::size_t countLimit = 32;
    static constexpr qsizetype byteLimit = qsizetype{5} * 1024 * 1024;

    std::optional<QByteArray> find(const Key& key) const;
    void store(const Key& key, const QByteArray& audio);
    void remove(const Key& key);

private:
    struct Entry {
        Key key;
        QByteArray audio;
    };

    qsizetype byteCount() const;

    std::list<Entry> m_entries;
};

} // namespace quillory
