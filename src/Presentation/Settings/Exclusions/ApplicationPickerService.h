#pragma once

#include "Model/ExcludedApp.h"

#include <QWidget>
#include <functional>

namespace quillory {

class ApplicationPickerService {
public:
    virtual ~ApplicationPickerService() = default;

    /// Lets the user choose an application. `picked` runs later, if one was chosen and `owner` still exists.
    virtual void pickApplication(QWidget* owner, std::function<void(ExcludedApp)> picked) = 0;
};

} // namespace quillory
