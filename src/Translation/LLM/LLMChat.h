#pragma once

#include "Translation/LLM/LLMLanguages.h"

#include <QJsonArray>
#include <QJsonObject>

namespace quillory {

/// What a language model is asked: one translation.
struct LLMChat {
    QString text;
    LanguageCode from;
    LanguageCode to;

    /// The small one with which a key or a server is tried.
    static LLMChat trial() { return {"Hello", {"en"}, {"ru"}}; }

    QString systemPrompt() const { return LLMLanguages::systemPrompt(from, to); }
    QJsonObject userMessage() const { return {{"role", "user"}, {"content", text}}; }
    /// For the interfaces that take the system prompt as a message too.
    QJsonArray messages() const
    {
        return {QJsonObject{{"role", "system"}, {"content", systemPrompt()}}, userMessage()};
    }
};

} // namespace quillory
