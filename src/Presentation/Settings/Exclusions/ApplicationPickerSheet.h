#pragma once

#include "Platform/ApplicationCatalog.h"
#include "Presentation/Settings/Controls/SettingsSheet.h"
#include "Presentation/Settings/SettingsTexts.h"
#include "Support/Observable.h"

#include <functional>

namespace quillory {

class SettingsScrollArea;
class SettingsTextField;

/// The installed programs by name and icon, narrowed by what is typed into its search field.
class ApplicationPickerSheet : public SettingsSheet {
public:
    /// The sheet has closed by the time it calls `picked` or `chooseFile`.
    ApplicationPickerSheet(QWidget* opener, const QList<InstalledApplication>& applications,
                           const LanguageStore& language, std::function<void(ExcludedApp)> picked,
                           std::function<void()> chooseFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeList(const QList<InstalledApplication>& applications);
    void narrow(const QString& search);
    /// The shown row `step` rows away from the one with the keyboard, or the first shown one.
    void moveFocus(int step);
    void pick(const ExcludedApp& application);

    const SettingsTexts m_text;
    std::function<void(ExcludedApp)> m_picked;
    Observable<QString> m_search;
    SettingsTextField* m_field = nullptr;
    SettingsScrollArea* m_scroller = nullptr;
    QWidget* m_nothingFound = nullptr;
    /// With what a search is matched against.
    QList<std::pair<QWidget*, QString>> m_rows;
};

} // namespace quillory
