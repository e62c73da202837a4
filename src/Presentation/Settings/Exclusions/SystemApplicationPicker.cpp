/*
 * Offers the installed programs in a sheet and, if the user would rather choose a file, opens a
 * file dialog for desktop entries. Both ways end in the same `picked` callback.
 */
#include "Presentation/Settings/Exclusions/SystemApplicationPicker.h"

#include "Presentation/Settings/Controls/SettingsFileDialog.h"
#include "Presentation/Settings/Exclusions/ApplicationPickerSheet.h"

namespace quillory {

void SystemApplicationPicker::pickApplication(QWidget* owner, std::function<void(ExcludedApp)> picked)
{
    // `picked` is copied into both ways, as it is not known yet which one the user takes.
    new ApplicationPickerSheet(owner, m_applications.applications(m_language.locale()), m_language, picked,
                               [this, owner, picked] { chooseFile(owner, picked); });
}

void SystemApplicationPicker::chooseFile(QWidget* owner, std::function<void(ExcludedApp)> picked)
{
    auto* dialog = new SettingsFileDialog(owner, [this, picked = std::move(picked)](const QString& path) {
        // A file that yields no application ends the choice without a call to `picked`.
        if (const std::optional<ExcludedApp> application = m_applications.application(path))
            picked(*application);
    });
    dialog->setWindowTitle(m_language.string("settings.exclusions.picker.file_title"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(m_language.string("settings.exclusions.picker.filter") + " (*.desktop)");
    dialog->setDirectory(m_applications.applicationsFolder());
    dialog->open();
}

} // namespace quillory
