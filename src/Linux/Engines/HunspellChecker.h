#pragma once

#include "System/OCR/SpellChecking.h"

#include <map>
#include <memory>

namespace quillory {

/// Loads a dictionary when it is first asked about that language. Without the dictionary no word is correct.
class HunspellChecker final : public SpellChecking {
public:
    HunspellChecker();
    ~HunspellChecker() override;

    bool isCorrect(const QString& word, Language language) override;

private:
    class Dictionary;

    std::map<Language, std::unique_ptr<Dictionary>> m_dictionaries;
};

} // namespace quillory
