#include "Presentation/Settings/Translation/OllamaEditor.h"

#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsProgress.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Presentation/Settings/Controls/SettingsTextField.h"

#include <QHideEvent>

namespace quillory {

OllamaEditor::OllamaEditor(OllamaConfiguration& configuration, const LanguageStore& language)
    : m_configuration(configuration)
    , m_text(language)
{
    QWidget* address =
        field("settings.ollama.endpoint", QString("http://localhost:11434"),
              {[this] { return m_configuration.address(); },
               [this](const QString& typed) { m_configuration.edit(typed, m_configuration.model()); }});
    QWidget* model =
        field("settings.ollama.model", m_text("settings.ollama.model.placeholder"),
              {[this] { return m_configuration.model(); },
               [this](const QString& typed) { m_configuration.edit(m_configuration.address(), typed); }});

    const auto isChecking = [this] {
        return m_configuration.status() == OllamaConfiguration::Status::checking;
    };
    auto* status = new SettingsLabel(
        m_text.varying([this] { return "settings.ollama.status." + rawValue(m_configuration.status()); }),
        TextStyle::note());
    auto* save =
        new SettingsLink(m_text("settings.ollama.save"), [this] { m_configuration.validateAndSave(); });
    auto* cancel = new SettingsLink(m_text("settings.ollama.cancel"), [this] { m_configuration.cancel(); });

    fillColumn(
        this, 8,
        {address, model,
         row(8, {shownWhile(isChecking, new SettingsProgress), identified("settings.ollama.status", status)}),
         new SettingsLabel(m_text("settings.ollama.hint"), TextStyle::note(Ink::tertiary)),
         row(14, {enabledWhile(std::not_fn(isChecking), identified("settings.ollama.save", save)),
                  shownWhile(isChecking, identified("settings.ollama.cancel", cancel)), flexibleSpace})},
        {25, 0, 0, 8});
}

QWidget* OllamaEditor::field(const QString& captionKey, SettingsText placeholder,
                             const SettingsBinding<QString>& value)
{
    auto* input = new SettingsTextField(m_text(captionKey), std::move(placeholder), value,
                                        [this] { m_configuration.validateAndSave(); });
    return column(4, {new SettingsLabel(m_text(captionKey), TextStyle::note()),
                      new SettingsFieldBox(identified(captionKey, input))});
}

void OllamaEditor::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_configuration.cancel();
}

} // namespace quillory
