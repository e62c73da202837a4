#pragma once

#include "Presentation/Settings/Controls/SettingsText.h"

#include <QWidget>

namespace quillory {

/// A title, a hint under it unless that is empty, and a control at the trailing edge.
class SettingsRow : public QWidget {
public:
    SettingsRow(SettingsText title, SettingsText hint, QWidget* control);
};

} // namespace quillory
