/*
 * Counts each validation and returns the wait on one public verdict, ignoring the options it is
 * given.
 */
#pragma once

#include "Translation/Ollama/OllamaConfigurationValidator.h"
#include "support/Verdict.h"

namespace quillory {

class FakeOllamaValidator final : public OllamaConfigurationValidating {
public:
    Task<> validate(OllamaOptions, std::stop_token stop) override
    {
        ++checks;
        return verdict.wait(std::move(stop));
    }

    Verdict verdict;
    int checks = 0;
};

} // namespace quillory
