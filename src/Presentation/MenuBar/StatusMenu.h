#pragma once

#include "Presentation/MenuBar/StatusItemServices.h"

#include <QMenu>

namespace quillory {

/// The tray item's menu. The tray holds on to one menu, so it is this one's items that are made anew.
class StatusMenu final : public QMenu {
public:
    explicit StatusMenu(const StatusItemServices& services);

    void rebuild(bool secureInputActive, const std::optional<RunningApplication>& lastExternalApp);

private:
    using Side = Observable<TranslationLanguage>;

    void addTranslateItems(const std::optional<RunningApplication>& application);
    void addLanguagesSubmenu();
    void addLanguageChoices(QMenu& menu, const QString& headingKey, Side& side, Side& otherSide);
    void addProviderSubmenu();
    void addExclusionItem(const std::optional<RunningApplication>& application);
    void toggleExclusion(const RunningApplication& application);
    QString text(const QString& key) const { return m_services.language.string(key); }

    const StatusItemServices& m_services;
};

} // namespace quillory
