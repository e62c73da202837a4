#include "Presentation/Settings/Translation/ProviderKeyEditor.h"

#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Presentation/Settings/Controls/StatusDot.h"
#include "Presentation/Theme/Fonts.h"
#include "Support/Observation.h"

#include <QHideEvent>

namespace quillory {

namespace {

Ink inkOf(ProviderConfiguration::Status status)
{
    using enum ProviderConfiguration::Status;
    if (status == valid)
        return Ink::green;
    return status == invalidKey || status == keychainError || status == installationIncomplete ||
                   status == libraryMissing
               ? Ink::red
               : Ink::tertiary;
}

} // namespace

ProviderKeyEditor::ProviderKeyEditor(ProviderConfiguration& configuration, const LanguageStore& language)
    : m_configuration(configuration)
    , m_text(language)
{
    fillColumn(this, 6, {keyBox(), actions()}, {25, 0, 0, 8});
    enabledWhile([this] { return !m_configuration.isSaving(); }, this);
    observe(this, onChange([this] { return m_configuration.status(); },
                           [this](Status status) {
                               if (status == Status::valid)
                                   endEntry();
                           }));
}

QWidget* ProviderKeyEditor::keyBox()
{
    const auto type = [this](const QString& typed) {
        m_draft = typed;
        m_configuration.edit(typed);
    };
    m_field = new SettingsTextField(
        m_text("settings.provider.key.title"), m_text("settings.provider.key.placeholder"),
        {[this] { return m_draft(); }, type}, [this] { m_configuration.validateAndSave(); });
    m_field->setEchoMode(QLineEdit::Password);
    shownWhile([this] { return !showsMask(); }, identified(identifier("key"), m_field));

    auto* mask =
        new SettingsLabel([this] { return showsMask() ? *m_configuration.maskedKey() : QString(); }, {});
    mask->setFont(monospacedFont(13));
    auto* status = new SettingsLabel(
        [this] {
            return m_text.language().string("settings.provider.key.status." +
                                                rawValue(m_configuration.status()),
                                            m_configuration.missingLibrary());
        },
        TextStyle::note().oneLine());
    return new SettingsFieldBox(m_field,
                                {identified(identifier("mask"), mask),
                                 new StatusDot(5, [this] { return inkOf(m_configuration.status()); }),
                                 identified(identifier("status"), status)});
}

QWidget* ProviderKeyEditor::actions()
{
    const auto link = [this](const QString& name, std::function<bool()> isOffered,
                             SettingsControl::Action action) {
        return shownWhile(
            std::move(isOffered),
            identified(identifier(name),
                       new SettingsLink(m_text("settings.provider.key." + name), std::move(action))));
    };
    const auto isValidating = [this] { return m_configuration.status() == Status::validating; };
    const auto offersCheck = [this, isValidating] {
        return !showsMask() || (m_configuration.status() != Status::valid && !isValidating());
    };

    QWidget* check = link("check", offersCheck, [this] { m_configuration.validateAndSave(); });
    enabledWhile([this] { return showsMask() || !m_draft().isEmpty(); }, check);
    QWidget* change = link("change", [this] { return showsMask(); }, [this] { beginReplacing(); });
    QWidget* cancel = link("cancel", isValidating, [this] {
        // The link is about to go, and the keyboard would fall on to Delete.
        focusPreviousChild();
        m_configuration.cancel();
    });
    QWidget* remove = link(
        "delete", [this] { return m_configuration.maskedKey().has_value(); },
        [this] {
            m_configuration.deleteKey();
            endEntry();
        });
    return row(12,
               {new SettingsLabel(m_text("settings.provider.key.storage"), TextStyle::note(Ink::tertiary)),
                check, change, cancel, remove});
}

QString ProviderKeyEditor::identifier(const QString& element) const
{
    return "settings.provider." + rawValue(m_configuration.provider()) + '.' + element;
}

void ProviderKeyEditor::beginReplacing()
{
    m_isReplacing = true;
    m_draft = QString();
    m_configuration.edit({});
    m_field->setFocus();
}

void ProviderKeyEditor::endEntry()
{
    m_isReplacing = false;
    m_draft = QString();
}

bool ProviderKeyEditor::event(QEvent* event)
{
    // The user may come back from starting the keyring.
    if (event->type() == QEvent::WindowActivate)
        m_configuration.retryLoad();
    return QWidget::event(event);
}

void ProviderKeyEditor::showEvent(QShowEvent*)
{
    m_configuration.load();
}

void ProviderKeyEditor::hideEvent(QHideEvent* event)
{
    // Minimising the window, or going to another workspace to fetch the key, is not leaving the editor.
    if (event->spontaneous())
        return;
    // What was typed must not stay behind, unseen, as the key that the next check would try.
    if (!m_draft().isEmpty())
        m_configuration.edit({});
    m_configuration.cancel();
    endEntry();
}

} // namespace quillory
