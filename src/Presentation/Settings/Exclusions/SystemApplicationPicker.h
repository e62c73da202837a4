#pragma once

#include "Platform/ApplicationCatalog.h"
#include "Presentation/Settings/Exclusions/ApplicationPickerService.h"
#include "Settings/Localization/LanguageStore.h"

namespace quillory {

/// Chooses one of the installed programs in a sheet, or a desktop entry in the file dialog.
class SystemApplicationPicker final : public ApplicationPickerService {
public:
    SystemApplicationPicker(const ApplicationCatalog& applications, const LanguageStore& language)
        : m_applications(applications)
        , m_language(language)
    {}

    void pickApplication(QWidget* owner, std::function<void(ExcludedApp)> picked) override;

private:
    void chooseFile(QWidget* owner, std::function<void(ExcludedApp)> picked);

    const ApplicationCatalog& m_applications;
    const LanguageStore& m_language;
};

} // namespace quillory
