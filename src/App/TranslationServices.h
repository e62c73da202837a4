#pragma once

#include "App/SystemServices.h"
#include "Settings/Configuration/OllamaConfiguration.h"
#include "Settings/Configuration/ProviderConfiguration.h"
#include "Settings/SettingsStore.h"
#include "Translation/Audio/AudioService.h"
#include "Translation/NLLanguageDetector.h"
#include "Translation/TranslationCoordinator.h"
#include "Translation/TranslationServiceRegistry.h"

namespace quillory {

/// The pipeline with its providers and their configurations, and speech.
struct TranslationServices {
    TranslationServices(SystemServices& system, SettingsStore& settings);

    /// Reads the stored keys and checks them, in the background.
    void loadKeys();
    void cancelChecks();

    TranslationServiceRegistry registry;
    ProviderConfiguration deepLConfiguration;
    ProviderConfiguration openAIConfiguration;
    ProviderConfiguration claudeConfiguration;
    OllamaConfiguration ollamaConfiguration;
    NLLanguageDetector languageDetector;
    TranslationCoordinator coordinator;
    AudioService audioService;
};

} // namespace quillory
