/*
 * Keeps audio in a list ordered from the oldest to the newest store; a lookup doesn't change that
 * order.
 */
#include "Translation/Audio/AudioCache.h"

#include <algorithm>

namespace quillory {

std::optional<QByteArray> AudioCache::find(const Key& key) const
{
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    return entry == m_entries.end() ? std::nullopt : std::optional(entry->audio);
}

void AudioCache::store(const Key& key, const QByteArray& audio)
{
    // Storing a key again moves it to the newest place, and audio over the limit still drops the
    // key's old entry.
    remove(key);
    if (audio.size() > byteLimit)
        return;
    m_entries.push_back({key, audio});
    // Ends at the latest when the new entry is alone, since that fits both limits.
    while (m_entries.size() > countLimit || byteCount() > byteLimit)
        m_entries.pop_front();
}

void AudioCache::remove(const Key& key)
{
    m_entries.remove_if([&key](const Entry& entry) { return entry.key == key; });
}

qsizetype AudioCache::byteCount() const
{
    qsizetype count = 0;
    for (const Entry& entry : m_entries)
        count += entry.audio.size();
    return count;
}

} // namespace quillory
