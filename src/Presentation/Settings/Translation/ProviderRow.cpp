#include "Presentation/Settings/Translation/ProviderRow.h"

#include "Platform/PlatformWording.h"
#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsPicture.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Support/Observation.h"

namespace quillory {

ProviderRow::ProviderRow(ProviderID provider, bool isConfigured, const SettingsStore& settings,
                         SettingsTexts text, Action action)
    : SettingsControl(QAccessible::RadioButton, std::move(action))
{
    const QString key = "settings.provider." + rawValue(provider);
    const QString name = PlatformWording::engines(displayName(provider));
    setObjectName(key);
    setAccessibleName(name);
    setEnabled(isConfigured);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setFocusShape(6, {6, -5, 6, -5});

    auto* mark = SettingsPicture::symbol("circle", 15, isConfigured ? Ink::accent : Ink::tertiary);
    QList<QWidget*> heading{new SettingsLabel(name, TextStyle::rowTitle())};
    if (provider == ProviderID::google)
        heading.append(new SettingsLabel(text("settings.translation.default_tag"),
                                         TextStyle::note(Ink::tertiary).oneLine()));
    QWidget* texts = column(3, {row(4, heading), new SettingsLabel(text(key + ".hint"), TextStyle::note())});
    fillColumn(this, 0, {row(10, {rigid(column(0, {mark}, {0, 1, 0, 0})), texts}, {}, Qt::AlignTop)},
               {0, 10, 0, 10});

    observe(this, [this, provider, mark, &settings] {
        setOn(settings.provider() == provider);
        mark->setSymbol(isOn() ? "largecircle.fill.circle" : "circle");
    });
    observe(this, [=, this] {
        setAccessibleDescription(text(key + ".hint")());
        setToolTip(isConfigured ? name : text("settings.provider.coming_soon")());
    });
}

} // namespace quillory
