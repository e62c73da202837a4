#pragma once

#include <QString>

namespace quillory {

class SpellChecking {
public:
    enum class Language { english, russian };

    virtual ~SpellChecking() = default;

    /// May block, and is called off the main thread.
    virtual bool isCorrect(const QString& word, Language language) = 0;
};

} // namespace quillory
