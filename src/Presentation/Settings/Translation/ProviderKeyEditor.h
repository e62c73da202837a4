#pragma once

#include "Presentation/Settings/Controls/SettingsTextField.h"
#include "Presentation/Settings/SettingsTexts.h"
#include "Settings/Configuration/ProviderConfiguration.h"

namespace quillory {

/// Takes, checks and deletes a provider's API key. Of a stored key it shows only the mask.
class ProviderKeyEditor : public QWidget {
public:
    ProviderKeyEditor(ProviderConfiguration& configuration, const LanguageStore& language);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    using Status = ProviderConfiguration::Status;

    QWidget* keyBox();
    QWidget* actions();
    QString identifier(const QString& element) const;
    bool showsMask() const { return m_configuration.maskedKey() && !m_isReplacing(); }
    void beginReplacing();
    void endEntry();

    ProviderConfiguration& m_configuration;
    const SettingsTexts m_text;
    SettingsTextField* m_field = nullptr;
    Observable<QString> m_draft;
    Observable<bool> m_isReplacing{false};
};

} // namespace quillory
