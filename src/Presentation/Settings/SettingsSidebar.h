#pragma once

#include "Presentation/Settings/SettingsNavigation.h"
#include "Presentation/Settings/SettingsTexts.h"
#include "System/Permissions/PermissionsManaging.h"

#include <QWidget>

namespace quillory {

/// One row for each section, and the brand line at the foot.
class SettingsSidebar : public QWidget {
public:
    SettingsSidebar(SettingsNavigation& navigation, const PermissionsManaging& permissions,
                    SettingsTexts text);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillory
