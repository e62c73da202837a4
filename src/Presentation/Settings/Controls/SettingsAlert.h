#pragma once

#include "Presentation/Settings/Controls/SettingsButton.h"

namespace quillory {

/// A question that is answered by one of its buttons, or by Escape.
struct SettingsAlert {
    enum class Role { normal, destructive, cancel };

    struct Answer {
        SettingsText title;
        Role role = Role::normal;
        std::function<void()> action = {};
    };

    SettingsText title;
    SettingsText message;
    /// From left to right. The cancelling one has the keyboard at first.
    QList<Answer> answers;

    /// Shows the alert as a sheet over the window of `opener`.
    void present(QWidget* opener) const;
};

} // namespace quillory
