#pragma once

#include "Presentation/Settings/SettingsTexts.h"
#include "Settings/Configuration/OllamaConfiguration.h"

namespace quillory {

/// The address and the model of an Ollama server, and the outcome of their check.
class OllamaEditor : public QWidget {
public:
    OllamaEditor(OllamaConfiguration& configuration, const LanguageStore& language);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* field(const QString& captionKey, SettingsText placeholder,
                   const SettingsBinding<QString>& value);

    OllamaConfiguration& m_configuration;
    const SettingsTexts m_text;
};

} // namespace quillory
