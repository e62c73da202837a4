/*
 * Turns string keys into texts that are looked up anew at each call, and puts them into common
 * rows and the reset question. Since a text is a function and not a string, whoever observes it
 * gets the current language.
 */
#include "Presentation/Settings/SettingsTexts.h"

#include "Presentation/Settings/Controls/SettingsAlert.h"
#include "Presentation/Settings/Controls/SettingsRow.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Presentation/Settings/Controls/SettingsToggle.h"

namespace quillory {

SettingsText SettingsTexts::operator()(const QString& key) const
{
    // Captures the language store and not this object, so the text may outlive the `SettingsTexts`
    // that made it, but not the store.
    return [&language = m_language, key] { return language.string(key); };
}

SettingsText SettingsTexts::varying(std::function<QString()> key) const
{
    return [&language = m_language, key = std::move(key)] {
        // Asked within the text and not once beforehand, so that a different key takes effect at
        // the next call.
        const QString current = key();
        return current.isEmpty() ? QString() : language.string(current);
    };
}

QWidget* SettingsTexts::toggleRow(const QString& titleKey, SettingsText hint,
                                  const SettingsBinding<bool>& isOn) const
{
    return row(titleKey, std::move(hint), new SettingsToggle((*this)(titleKey), isOn));
}

QWidget* SettingsTexts::row(const QString& titleKey, SettingsText hint, QWidget* control) const
{
    return new SettingsRow((*this)(titleKey), std::move(hint), identified(titleKey, control));
}

void SettingsTexts::confirmReset(QWidget* opener, std::function<void()> reset) const
{
    const SettingsTexts& text = *this;
    // The reset runs from the confirming button alone; the cancelling one has no action.
    SettingsAlert{text("settings.reset.title"),
                  text("settings.reset.message"),
                  {{text("settings.reset.confirm"), SettingsAlert::Role::destructive, std::move(reset)},
                   {text("dialog.cancel"), SettingsAlert::Role::cancel}}}
        .present(opener);
}

} // namespace quillory
